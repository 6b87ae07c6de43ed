/*
 * Checks what reading a document does to a record that may already hold values: which numbers
 * convert, what replaces or merges with old contents, and which type a pointer receives. Most
 * cases are table rows that go through one helper, which reads into a record, writes the tested
 * field alone and compares bytes. Other tests alter the raw bytes of a document, to give an array
 * unusual index names or to damage a text.
 */
#include "machinery/toy_records.h"
#include "support/expectations.h"

namespace qxservice::test {
namespace {

using namespace toy;

/// `field` first reads `before` (unless that is null), then `input`, and must then write `expected`. All are JSON.
struct ReadCase {
    std::string field;
    const char* before;
    const char* input;
    const char* expected;
};

// The comparison is by bytes, so the number type matters too: an expected 7 does not match a
// written 7.0.
template <class T>
void expectReads(std::initializer_list<ReadCase> cases) {
    for (const ReadCase& each : cases) {
        SCOPED_TRACE(each.field + ": " + each.input);
        const auto document = [&](const char* value) { return json("{'" + each.field + "': " + value + "}"); };
        T record;
        // Both reads go into the same record, so the second one meets what the first left behind.
        if (each.before) record.bsonValueFromObj(document(each.before));
        record.bsonValueFromObj(document(each.input));

        const FieldDes* const field = T::s_desc->fields.at(T::s_desc->positionOf(each.field));
        bson::BSONObjBuilder written;
        // Calling the field's own parser writes this field alone, so the expectation needs neither
        // the type id nor the other fields.
        field->parser->appendBson(written, &record, field);
        EXPECT_SAME_BYTES(written.obj(), document(each.expected));
    }
}

/// Reads the JSON object `items` as an array, so that a test can choose the index names.
Holder readAsArray(const std::string& field, const std::string& items) {
    const bson::BSONObj document = json("{'" + field + "': " + items + "}");
    std::string bytes(document.objdata(), static_cast<std::size_t>(document.objsize()));
    // A BSON document starts with a four-byte length, so byte 4 is the type of its first element.
    // Objects and arrays have the same layout, and changing the type is enough.
    bytes[4] = static_cast<char>(bson::BSONType::kArray);
    Holder holder;
    holder.bsonValueFromObj(bson::BSONObj::fromBytes(bytes.data(), bytes.size()));
    return holder;
}

TEST(Reading, ConvertsNumbersOnlyWithoutLoss) {
    // Where the last column repeats the old value or the default, the input was refused.
    // 2147483648 is one more than an int holds, and 9007199254740993 is 2^53 + 1, which no double
    // represents, so price stays at 0.5.
    expectReads<Values>({
        {"count", "1", "7.0", "7"},
        {"count", "1", "{'$numberLong': '-2147483648'}", "-2147483648"},
        {"count", "1", "7.5", "1"},
        {"count", "1", "2147483648", "1"},
        {"count", "1", "{'$numberDouble': 'NaN'}", "1"},
        {"count", "1", "'7'", "1"},
        {"count", "1", "true", "1"},
        {"big", "1", "-9223372036854775808.0", "{'$numberLong': '-9223372036854775808'}"},
        {"big", "1", "9223372036854775808.0", "{'$numberLong': '1'}"},
        {"price", nullptr, "9007199254740992", "9007199254740992.0"},
        {"price", nullptr, "9007199254740993", "0.5"},
        {"price", nullptr, "9223372036854775807", "0.5"},
        {"colour", nullptr, "-77", "-77"},
        {"colour", nullptr, "'1'", "48"},
        {"flag", nullptr, "1", "false"},
        {"text", nullptr, "null", "'start'"},
        {"extra", "{'a': 1}", "[2]", "{'a': 1}"},
    });
}

TEST(Reading, ReplacesVectorsAndKeepsThePlacesOfItemsThatDoNotFit) {
    // An array replaces the old vector, and old items are not reused: the note 'old' is gone. An
    // object in its place changes nothing. An item that does not fit leaves a default or a null,
    // so [1, 'x', 3] becomes [1, 0, 3] and later items keep their positions.
    expectReads<Holder>({
        {"numbers", "[1, 2]", "[3]", "[3]"},
        {"numbers", "[1, 2]", "[]", "[]"},
        {"numbers", "[1, 2]", "{'0': 3}", "[1, 2]"},
        {"numbers", nullptr, "[1, 'x', 3]", "[1, 0, 3]"},
        {"leaves", "[{'note': 'old'}]", "[{'id': 5}, 5]",
         "[{'_t': 801, 'id': 5, 'note': ''}, {'_t': 801, 'id': 1, 'note': ''}]"},
        {"pointers", "[{}, {}, {}]", "[5, {'id': 5}]", "[null, {'_t': 801, 'id': 5, 'note': ''}]"},
        {"anything", nullptr, "[{'_typeId': 801}, {'_t': 999}, {}, 5]",
         "[{'_t': 801, 'id': 1, 'note': ''}, null, null, null]"},
        {"ranges", nullptr, "[[1, 2], 3, [4, 5]]", "[[1, 2], [0, 0], [4, 5]]"},
        {"errors", nullptr, "[null, {'m_nErrorID': 5}]", "[null, {'m_nErrorID': 5, 'm_strErrorMsg': ''}]"},
    });
    // For a vector the index names do not count; items are taken in document order.
    EXPECT_EQ(readAsArray("numbers", "{'9': 1, 'x': 2, '0': 3}").numbers, (std::vector{1, 2, 3}));
    // Unlike the other pointers, an instrument that does not fit becomes a default object and not
    // null.
    EXPECT_TRUE(read<Holder>("{'instruments': [5]}").instruments.at(0));
}

TEST(Reading, MergesMapsReplacesSetsAndTakesWholePairs) {
    // For a repeated key the first value stays, also against one already in the map: 2 keeps 20,
    // and 5 keeps 50. The final 3 has no value and is dropped. A set is emptied even by an input
    // that is no array, whereas a map ignores it. The pair changes only for exactly two items.
    expectReads<Holder>({
        {"totals", nullptr, "[2, 20, 1, 10, 2, 30, 3]", "[1, 10, 2, 20]"},
        {"totals", "[5, 50]", "[5, 51, 7, 70]", "[5, 50, 7, 70]"},
        {"totals", "[5, 50]", "7", "[5, 50]"},
        {"totals", nullptr, "['x', 1, 4, 'x', 'x', 2]", "[0, 1, 4, 0]"},
        {"groups", nullptr, "['B', 5, 'A', [7, 8]]", "['A', [7, 8], 'B', []]"},
        {"byId", nullptr, "[1, {'id': 5}, 2, 17]", "[1, {'_t': 801, 'id': 5, 'note': ''}, 2, null]"},
        {"names", "['z']", "['b', 'a', 'b', 5]", "['', 'a', 'b']"},
        {"names", "['z']", "'a'", "[]"},
        {"range", nullptr, "[9, 15]", "[9, 15]"},
        {"range", nullptr, "[9]", "[1, 2]"},
        {"range", nullptr, "[9, 15, 20]", "[1, 2]"},
    });
}

TEST(Reading, PlacesMapAndSetItemsByTheirIndexNames) {
    // Even indices are keys and odd ones values, wherever they stand in the document. Names that
    // are no index are passed over, and a repeated index takes the later item, so 11 wins over 10.
    // A key without its value gets 0 if higher indices follow, but is dropped if it is the last
    // item.
    const std::pair<const char*, std::map<int, int>> cases[] = {
        {"{'1': 10, 'x': 9, '-2': 9, '0': 1}", {{1, 10}}},
        {"{'0': 1, '1': 10, '1': 11}", {{1, 11}}},
        {"{'0': 1, '3': 10}", {{1, 0}}},
        {"{'1': 10}", {{0, 10}}},
        {"{'0': 1, '2': 2, '3': 20}", {{1, 0}, {2, 20}}},
        {"{'0': 1, '1': 10, '4': 2}", {{1, 10}}},
        // A reader whose cost followed the names would never return from this one.
        {"{'18446744073709551614': 1, '18446744073709551615': 10}", {{0, 0}, {1, 10}}},
    };
    for (const auto& [items, expected] : cases) EXPECT_EQ(readAsArray("totals", items).totals, expected) << items;

    // The places before the huge index count as empty texts, which the set holds once.
    EXPECT_EQ(readAsArray("names", "{'999999999999999': 'a', 'x': 'b'}").names, (std::set<std::string>{"", "a"}));
    // The first number is missing and keeps its default, 1.
    EXPECT_EQ(readAsArray("range", "{'1': 15}").range, std::pair(1, 15));
}

TEST(Reading, GivesAPointerTheNamedTypeIfItFitsAndElseTheDeclaredOne) {
    // A '_t' that is no number, or does not fit, gives way to '_typeId'. A usable number decides
    // alone: 999 names no type, and 804 is not a kind of Leaf, so both end at the declared 801
    // without a look at '_typeId'. A fraction is cut off, as 802.9 shows.
    const std::pair<std::string, int> cases[] = {
        {"'_t': 802", 802},
        {"'_t': 802.9", 802},
        {"'_t': {'$numberLong': '803'}, '_typeId': 802", 803},
        {"'_t': '803', '_typeId': 802", 802},
        {"'_t': 1e12, '_typeId': 802", 802},
        {"'_t': -2147483648, '_typeId': 802", 802},
        {"'_t': 999, '_typeId': 802", 801},
        {"'_t': 804", 801},
        {"'other': 802", 801},
    };
    for (const auto& [naming, typeId] : cases) {
        const auto holder = read<Holder>("{'pointer': {'id': 5, " + naming + "}}");
        EXPECT_EQ(schemaOf(*holder.pointer).typeId, typeId) << naming;
        EXPECT_EQ(holder.pointer->id, 5) << naming;
    }
}

TEST(Reading, FillsEmbeddedRecordsInPlaceButNeverASharedOne) {
    auto holder = read<Holder>("{'leaf': {'note': 'kept'}, 'pointer': {'note': 'old'}}");
    // A second owner, which makes a change to the old pointee visible.
    const LeafPtr shared = holder.pointer;
    holder.bsonValueFromObj(json("{'pointer': null, 'pointer': [], 'leaf': 5}"));
    // Compares addresses: neither null nor an array replaces the pointee.
    EXPECT_EQ(holder.pointer, shared);

    holder.bsonValueFromObj(json("{'leaf': {'id': 5}, 'pointer': {'id': 5}}"));
    EXPECT_EQ(holder.leaf, read<Leaf>("{'id': 5, 'note': 'kept'}"));
    // The new pointee starts from defaults, so the note 'old' is not carried over as the embedded
    // leaf's 'kept' is.
    EXPECT_EQ(*holder.pointer, read<Leaf>("{'id': 5}"));
    EXPECT_EQ(*shared, read<Leaf>("{'note': 'old'}"));
}

TEST(Reading, TakesBothFormsInAnyOrderAndPassesOverUnknownNames) {
    // Digits are positions in the schema: 0 is flag and 3 is price. The last position is 7, so 8
    // is passed over like the other unknown names.
    const auto values =
        read<Values>("{'text': 'a', '1x': 1, '8': 1, '3': 2.5, '': 1, 'count': 7, '0': true, '_t': 804}");
    EXPECT_EQ(values, read<Values>("{'flag': true, 'count': 7, 'price': 2.5, 'text': 'a'}"));
}

TEST(Reading, CountsCompactPositionsInTheWritersSchema) {
    // Position 0 is a Twig's length, but a Leaf's id.
    Leaf leaf;
    // The document's '_t' says whose positions they are. The Twig's 1 and 2 arrive as the Leaf's 0
    // and 1, and the length has no place in a Leaf.
    leaf.bsonValueFromObj(read<Twig>("{'length': 9, 'id': 5, 'note': 'n'}").toCompactBson());
    EXPECT_EQ(leaf, read<Leaf>("{'id': 5, 'note': 'n'}"));

    Twig twig;
    twig.bsonValueFromObj(leaf.toCompactBson());
    EXPECT_EQ(twig, read<Twig>("{'id': 5, 'note': 'n'}"));

    // Without a schema for 999, position 0 has no meaning, so the read throws.
    EXPECT_THROW(read<Leaf>("{'0': 9, '_t': 999}"), std::invalid_argument);
}

TEST(Reading, ThrowsOnDamageWhereverItReads) {
    // The damage sits at various depths, and also under names that the records do not have:
    // unknown elements are passed over, but must still be intact.
    for (const std::string fields :
         {"{'a': 'HERE'}", "{'leaf': {'a': 'HERE'}}", "{'pointer': {'_t': 801, 'a': 'HERE'}}", "{'texts': ['HERE']}",
          "{'names': ['HERE']}", "{'groups': ['a', ['HERE']]}",
          "{'anything': [{'_t': 804, 'extra': {'a': ['HERE']}}]}"}) {
        const bson::BSONObj sound = json(fields);
        std::string bytes(sound.objdata(), static_cast<std::size_t>(sound.objsize()));
        // The four length bytes stand right before the text, lowest first. Setting the third adds
        // 65536, so the length of 5, which includes the final zero, becomes 65541.
        bytes[bytes.find("HERE") - 2] = 1;  // The text's length now reaches far past the end.
        Holder holder;
        EXPECT_THROW(holder.bsonValueFromObj(bson::BSONObj::fromBytes(bytes.data(), bytes.size())), bson::Error)
            << fields;
    }
}

}  // namespace
}  // namespace qxservice::test
