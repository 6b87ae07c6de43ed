/*
 * Exercises the operations of a record and its field parsers on the toy types: writing in named
 * and compact form, comparing, copying, assigning and counting live objects. Expected documents
 * are given as JSON and compared by bytes, so field order and number types count as well. Records
 * are mostly made by reading JSON, which leaves unnamed members at their defaults. The last test
 * uses a type that has no schema.
 */
#include <qxservice/framework/field_parser.h>

#include <gmock/gmock.h>
#include <boost/make_shared.hpp>

#include <cmath>

#include "machinery/toy_records.h"
#include "support/expectations.h"
#include "support/registry.h"

namespace qxservice::test {
namespace {

using namespace toy;
using testing::HasSubstr;

// The parser calls need the descriptor itself, which belongs to the schema; the reference stays
// valid only as long as that schema.
const FieldDes& fieldOf(const StructDes* schema, std::string_view name) {
    return *schema->fields.at(schema->positionOf(name));
}

TEST(Writing, NamedFormHasEveryFieldInSchemaOrder) {
    EXPECT_SAME_BYTES(Values().toBsonWithBson(), json(R"({'_t': 804, 'flag': false, 'count': 2147483647,
        'big': 9223372036854775807, 'price': 0.5, 'text': 'start', 'colour': 48, 'owner': null, 'extra': {}})"));
    // Inherited fields follow those of the derived types, so length comes before id and note.
    EXPECT_SAME_BYTES(Branch().toBsonWithBson(), json("{'_t': 803, 'length': 2, 'id': 1, 'note': ''}"));
}

TEST(Writing, CompactFormLeavesOutWhatTheParsersFindUnchanged) {
    const auto reference = read<Holder>("{'pointer': {}, 'numbers': [1], 'names': ['a']}");
    // The copy shares the pointee with the reference, so the pointer counts as unchanged and
    // position 1 is left out below.
    Holder holder = reference;
    // Emptying the set is a change, so it is written as an empty array; leaving it out would tell
    // the reader to keep 'a'.
    holder.names.clear();
    holder.leaves.emplace_back();
    // The equal vector is written all the same, and the nested record whole.
    EXPECT_SAME_BYTES(holder.toCompactBson(&reference),
                      json("{'_t': 805, '2': [1], '5': [{'_t': 801, '0': 1, '1': ''}], '12': []}"));

    // An equal Leaf at another address is written, because this form compares pointers and not
    // what they point to.
    holder.pointer = boost::make_shared<Leaf>(*reference.pointer);
    EXPECT_FALSE(holder.toCompactBson(&reference)["1"].eoo());

    // A reference of another type is no basis for leaving anything out, even though a Twig has the
    // Leaf's fields.
    const Twig otherType;
    EXPECT_SAME_BYTES(Leaf().toCompactBson(&otherType), json("{'_t': 801, '0': 1, '1': ''}"));
}

TEST(Writing, CompactFormDropsNoChangeOfADouble) {
    Values before, after;
    // The smallest step up from 0.5; a comparison with a tolerance would lose it.
    after.price = std::nextafter(before.price, 1.0);
    // The type id is one of the two fields, and price the other.
    EXPECT_EQ(after.toCompactBson(&before).nFields(), 2);
    before.price = after.price = std::nan("");
    // NaN is unequal to itself under ==, yet an unchanged NaN must not be written, so only the
    // type id remains.
    EXPECT_EQ(after.toCompactBson(&before).nFields(), 1);
}

TEST(Writing, SkipsEmptyInstrumentPointers) {
    auto holder = read<Holder>("{'instruments': [{}, {}, {'m_strInstrumentID': 'last'}]}");
    holder.instruments[1].reset();
    const bson::BSONObj document = holder.toBsonWithBson();
    const bson::BSONObj items = document["instruments"].Obj();
    EXPECT_EQ(items.nFields(), 2);
    // Indices count the items written, not their places in the vector: 'last' moves from 2 to 1.
    EXPECT_EQ(items["1"].Obj()["m_strInstrumentID"].String(), "last");
}

TEST(Parser, NamesAnyIndexButANegativeOne) {
    const Leaf leaf;
    const FieldDes& id = fieldOf(Leaf::s_desc, "id");
    bson::BSONObjBuilder builder;
    // Covers indices of one, two, three and ten digits, with both sides of each change from 9 to
    // 10 and 99 to 100.
    for (const int index : {0, 9, 10, 99, 100, 2147483647})
        id.parser->appendBsonByIndex(builder, &leaf, true, &leaf, &id, index);
    // The refused index must leave nothing behind, as the document built next holds just the six
    // items.
    EXPECT_THROW(id.parser->appendBsonByIndex(builder, &leaf, true, nullptr, &id, -1), std::out_of_range);
    EXPECT_SAME_BYTES(builder.obj(), json("{'0': 1, '9': 1, '10': 1, '99': 1, '100': 1, '2147483647': 1}"));
}

TEST(Parser, LeavesEveryMemberAloneForAMissingElement) {
    auto holder = read<Holder>("{'leaf': {'id': 5}, 'pointer': {}, 'numbers': [1], 'names': ['a'], 'totals': [1, 2]}");
    const Holder before = holder;
    // The braces make an element that is not there, as when a document lacks the field; no parser
    // may take it for an empty value.
    for (const FieldDes* const field : Holder::s_desc->fields) field->parser->readBson(&holder, {}, field);
    EXPECT_EQ(holder, before);
}

TEST(Parser, FindsOnlyAnUnsetLongLongInvalid) {
    Values values;
    const auto isInvalid = [&](const char* name) {
        const FieldDes& field = fieldOf(Values::s_desc, name);
        int detail = 0;
        return field.parser->isFieldInvalid(&values, detail, &field);
    };
    // The default of big is the largest long long, which stands for unset. The default of count is
    // likewise the largest int, yet is not reported.
    EXPECT_TRUE(isInvalid("big"));
    EXPECT_FALSE(isInvalid("count"));
    values.big = 0;
    EXPECT_FALSE(isInvalid("big"));
}

TEST(Parser, IsOneObjectForEachDeclaredTypeAcrossLibraries) {
    // Parsers are compared by address. The descriptors of the platform types must point to the
    // same objects that this program gets from fieldParser.
    EXPECT_EQ(fieldOf(CAccountInfo::s_desc, "m_nPlatformID").parser, fieldParser<int>());
    EXPECT_EQ(fieldOf(CAccountDetail::s_desc, "m_accountInfo").parser, fieldParser<CAccountInfoPtr>());
    // An enum has a parser of its own, although both fields are written as ints.
    EXPECT_NE(fieldOf(Values::s_desc, "colour").parser, fieldOf(Values::s_desc, "count").parser);
}

TEST(Equality, LooksThroughPointersAndContainers) {
    // Each call reads a new record, so equal results come from equal contents and not from a
    // shared pointee.
    const auto nested = [](const std::string& values) {
        return read<Holder>("{'anything': [{'_t': 804, " + values + "}]}");
    };
    EXPECT_EQ(nested("'count': 1"), nested("'count': 1"));
    EXPECT_NE(nested("'count': 1"), nested("'count': 2"));
    // Values are compared, not bits or number types: 0.0 equals -0.0, and the integer 1 equals 1.0
    // inside a document.
    EXPECT_EQ(nested("'price': 0.0, 'extra': {'a': 1}"), nested("'price': -0.0, 'extra': {'a': 1.0}"));
    EXPECT_NE(read<Holder>("{'pointer': {}}"), Holder());
    // Pointees of different types are unequal, whatever their fields hold.
    EXPECT_NE(read<Holder>("{'pointer': {'_t': 802}}"), read<Holder>("{'pointer': {'_t': 803}}"));
    EXPECT_FALSE(Leaf() == Twig());
    EXPECT_FALSE(Leaf().isEqual(nullptr));
}

TEST(Equality, AgreesWithComparingWhatTheRecordsWrite) {
    // Each pair of neighbours differs in one container or pointer, and some of them only as values do, not as bits.
    std::vector<Holder> variants;
    for (const char* fields : {
             "{}",
             "{'leaf': {'note': 'x'}}",
             "{'pointer': {}}",
             "{'pointer': {'_t': 802}}",
             "{'pointer': {'_t': 802, 'id': 2}}",
             "{'prices': [0.0, 1.5]}",
             "{'prices': [-0.0, 1.5]}",
             "{'leaves': [{}, {'note': 'x'}]}",
             "{'anything': [{'_t': 804, 'price': 1.0, 'extra': {'a': 1}}]}",
             "{'anything': [{'_t': 804, 'price': 1, 'extra': {'a': 1.0}}]}",
             "{'anything': [{'_t': 804, 'extra': {'a': [1]}}]}",
             "{'anything': [{'_t': 802}]}",
             "{'errors': [{'m_nErrorID': 1}]}",
             "{'errors': [{'m_nErrorID': 1, 'm_strErrorMsg': 'm'}]}",
             "{'range': [3, 4]}",
             "{'names': ['a', 'b']}",
             "{'groups': ['a', [1]]}",
             "{'groups': ['a', [1, 2]]}",
             "{'byId': [1, {}]}",
             "{'byId': [1, {'note': 'y'}]}",
         }) {
        variants.push_back(read<Holder>(fields));
    }
    // One object in two records: they differ just in the empty pointers around it, and so form an
    // equal pair.
    const auto instrument = std::make_shared<CInstrumentDetail>();
    variants.emplace_back().instruments = {instrument};
    variants.emplace_back().instruments = {nullptr, instrument, nullptr};  // Empty ones write nothing.
    // Two separate objects, each with a NaN price tick. They write the same, so the records must
    // be equal although NaN == NaN is false.
    for (int twin = 0; twin < 2; ++twin) {
        const auto unpriced = std::make_shared<CInstrumentDetail>();
        unpriced->m_dPriceTick = NAN;
        variants.emplace_back().instruments = {unpriced};
    }
    variants.emplace_back().prices = {NAN};
    variants.emplace_back().prices = {-NAN};
    variants.emplace_back().errors = {nullptr};
    variants.emplace_back().errors = {boost::make_shared<utils::QXError>()};

    int equalPairs = 0;
    for (const Holder& a : variants) {
        for (const Holder& b : variants) {
            // The written documents are the measure: operator== must agree with them for each
            // pair, in both orders.
            const bool equal = a.toBsonWithBson().equals(b.toBsonWithBson(), 1'000);
            EXPECT_EQ(a == b, equal) << a.toBsonWithBson().objsize() << " and " << b.toBsonWithBson().objsize();
            // Leaves out a record paired with itself, which would hide how few different variants
            // are equal.
            equalPairs += equal && &a != &b;
        }
    }
    // The five pairs are the zeros of either sign, price 1.0 and 1, the shared instrument, the two
    // NaN ticks and the two NaN prices. Each is met in both orders, which makes 10.
    EXPECT_EQ(equalPairs, 2 * 5);
}

TEST(Copying, SharesPointeesAndDocumentsAndCopiesTheRest) {
    const auto original = read<Values>("{'owner': {}, 'extra': {'a': 1}}");
    Values assigned;
    assigned = original;
    // The list holds copies, so its first entry tests the copy constructor, the second assignment
    // and the third copy().
    for (const Values& twin : {original, assigned, dynamic_cast<Values&>(*original.copy())}) {
        EXPECT_EQ(twin.owner, original.owner);
        // The same address means that the bytes are shared and not duplicated.
        EXPECT_EQ(twin.extra.objdata(), original.extra.objdata());
    }
    // The document that it was read from is gone by now.
    EXPECT_SAME_BYTES(original.extra, json("{'a': 1}"));
}

TEST(Copying, AssignsTheFieldsThatRelatedTypesShare) {
    auto twig = read<Twig>("{'length': 9, 'id': 5}");
    Leaf leaf;
    // Takes over the Leaf part of the twig; the length has no place to go.
    leaf = twig;
    EXPECT_EQ(leaf.id, 5);

    leaf.id = 6;
    // In this direction the length stays 9, since a Leaf has nothing to assign to it.
    twig.assign(&leaf);
    twig.assign(&twig);
    EXPECT_EQ(twig, read<Twig>("{'length': 9, 'id': 6}"));

    Values unrelated;
    // The message must name the type of the source that was refused.
    EXPECT_THAT(messageOf<std::invalid_argument>([&] { unrelated.assign(&leaf); }), HasSubstr("toy::Leaf"));
    EXPECT_THROW(unrelated.assign(nullptr), std::invalid_argument);
}

TEST(LiveCounts, IncludeBasePartsEmbeddedRecordsAndCopies) {
    const CountWatch counts;
    {
        const IDataPtr branch = TypeManager::instance()->create(803);
        const IDataPtr copy = branch->copy();
        copy->assign(branch.get());
        const Holder holder;
        // A Branch also counts as a Twig and a Leaf, so the two make 2 of each. The Holder adds
        // itself and its embedded leaf, the third 801. Assigning creates nothing.
        EXPECT_EQ(counts.changes(), (Counts{{801, 3}, {802, 2}, {803, 2}, {805, 1}}));
    }
    EXPECT_EQ(counts.changes(), Counts());
}

TEST(Unregistered, TypesNameTheirClassWhenTheSchemaIsNeeded) {
    NeverRegistered record;
    EXPECT_EQ(record.getStructDes(), nullptr);
    // The type manager answers an unknown id with an empty pointer and does not throw.
    EXPECT_FALSE(TypeManager::instance()->create(NeverRegistered::kTypeId));
    // Comparing or assigning the record to itself needs the schema too, so neither may return
    // early because both sides are the same object.
    const std::function<void()> operations[] = {
        [&] { record.toBsonWithBson(); }, [&] { record.toCompactBson(); }, [&] { record.bsonValueFromObj({}); },
        [&] { record.isEqual(&record); }, [&] { record.assign(&record); }, [&] { record.getOffset(80701); },
    };
    for (const auto& operation : operations) {
        EXPECT_THAT(messageOf<std::logic_error>(operation), HasSubstr("toy::NeverRegistered is not registered"));
    }
}

}  // namespace
}  // namespace qxservice::test
