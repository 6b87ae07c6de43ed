/*
 * Pins the exact text and hash that records give for their keys and the text they give for logs,
 * using the toy types. The key tests tie the joined key text to its CRC-64, whether the values
 * come from a record or are passed loose. The log tests compare whole strings, so a changed
 * separator or a lost comma fails them.
 */
#include <climits>

#include "machinery/toy_records.h"
#include "support/expectations.h"

namespace qxservice::test {
namespace {

using namespace toy;

TEST(Key, HashIsCrc64Xz) {
    EXPECT_EQ(crc64(0, "123456789", 9), 0x995DC9BBDF1939FAU);
    // A hash passed as the first argument is continued, so 1234 followed by 56789 must equal all
    // nine characters hashed at once.
    EXPECT_EQ(crc64(crc64(0, "1234", 4), "56789", 5), 0x995DC9BBDF1939FAU);
    EXPECT_EQ(crc64Decimal(7, LLONG_MIN), crc64(7, "-9223372036854775808", 20));
}

TEST(Key, JoinsItsValuesAndKeepsTheSeparatorsOfEmptyOnes) {
    // A null owner still leaves its separator at the end. The length 25 is spelled out because the
    // last text holds a zero byte, which would cut a plain literal short.
    expectKeyTexts({
        {Leaf::kTypeId, "{'id': -5, 'note': 'not in the key'}", "-5"},
        {Branch::kTypeId, "{'id': 5, 'length': 9}", "5"},
        {Holder::kTypeId, "{}", ""},
        {Values::kTypeId, "{}", "0____9223372036854775807____start____48____"},
        {Values::kTypeId, R"({'flag': true, 'big': -1, 'text': 'a\u0000b', 'owner': {'id': 5}})",
         std::string("1____-1____a\0b____48____5", 25)},
    });
}

TEST(Key, IsTheSameFromLooseValuesAndContinuesWhatItIsGiven) {
    const auto values = read<Values>("{'flag': true, 'big': 2, 'text': 't', 'colour': 3, 'owner': {'id': 4}}");
    EXPECT_EQ(Values::genKey(true, 2, "t", EColour{3}, values.owner), "1____2____t____3____4");
    EXPECT_EQ(Values::genHashKey(true, 2, "t", EColour{3}, values.owner), values.getHashKey(0));

    bson::StringBuilder out;
    EXPECT_EQ(values.toStream(out << "key=").str(), "key=1____2____t____3____4");
    // Holder has no key, so the hash it was given comes back unchanged.
    EXPECT_EQ(Holder().getHashKey(7), 7U);
}

TEST(LogText, HasOneFormForEachKindOfField) {
    // A null in a vector is skipped, but a null in a map keeps its key, as in 1:, for byId.
    expectLogTexts({
        {Values::kTypeId, "{'flag': true, 'big': -5000000000, 'price': 1234.5678, 'text': 'a,b:[c]'}",
         "flag:1,big:-5000000000,px:1234.57,text:a,b:[c],colour:48,"},
        {Branch::kTypeId, "{'id': 5}", "id:5,"},
        {Holder::kTypeId, "{}", "id:1,"},
        {Holder::kTypeId, "{'pointer': {'id': 2}, 'texts': ['A', ''], 'leaves': [{'id': 3}, {'id': 4}]}",
         "id:1,pointer [id:2,]texts[A,,]leaves[id:3,,id:4,,]"},
        {Holder::kTypeId, "{'pointers': [null, {'id': 2}], 'totals': [2, 20, 1, 10]}",
         "id:1,pointers[id:2,,]totals[1:10,2:20,]"},
        {Holder::kTypeId, "{'pointers': [null]}", "id:1,pointers[]"},
        {Holder::kTypeId, "{'byId': [1, null, 2, {'id': 5}, 3, null]}", "id:1,byId[1:,2:id:5,,3:,]"},
    });
}

}  // namespace
}  // namespace qxservice::test
