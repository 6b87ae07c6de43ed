// Documents that ask for far more than their own bytes, on the records whose fields make the most of each item.

#include <qxservice/framework/field_io.h>
#include <qxservice/records.h>

#include <functional>

#include "support/expectations.h"
#include "support/registry.h"
#include "support/samples.h"

namespace qxservice::test {
namespace {

#ifdef QX_SANITIZED
// 512 << 10 is 524,288, a thirty-second of the 16,777,216 used in other builds.
constexpr std::size_t kLargeDocument = 512 << 10;
#else
constexpr std::size_t kLargeDocument = 16 << 20;
#endif

TEST(Budget, HoldsForTheCostliestItems) {
    // Each null is a whole futures account configuration.
    const int userInfo = CGetUserInfoResp::kTypeId;
    // Even this much shorter array has to be refused, since a null item costs a few bytes to send
    // but a whole record to make.
    EXPECT_FALSE(acceptedAndWrittenBack(userInfo, longArray(userInfo, "m_accountConfig", kNullItem, 90'000)));
    EXPECT_FALSE(acceptedAndWrittenBack(userInfo, longArray(userInfo, "m_accountConfig", kNullItem, kLargeDocument)));

    // Each item names the type whose start values write the most.
    const std::string costliest = typedItem(CGlobalRCConfig::kTypeId);
    const int query = CItsmQueryDataReq::kTypeId;
    // The shorter array must still pass, which shows that the items themselves are valid and that
    // only their number gets the larger one refused.
    EXPECT_TRUE(acceptedAndWrittenBack(query, longArray(query, "m_datas", costliest, 4'096)));
    EXPECT_FALSE(acceptedAndWrittenBack(query, longArray(query, "m_datas", costliest, kLargeDocument)));
}

/// {"_t": typeId, field: [item, item …]} with `count` records that name type 23436, each after a key if `keyed`.
bson::BSONObj typedItems(int typeId, const char* field, int count, bool keyed) {
    // One item is built once and appended count times, so a large document costs little to
    // prepare.
    bson::BSONObjBuilder item;
    item.append("_t", 23436);
    const bson::BSONObj record = item.obj();
    bson::BSONObjBuilder builder;
    builder.append("_t", typeId);
    auto items = builder.subarrayStart(field);
    for (int key = 0; key < count; ++key) {
        // Maps are stored as alternating keys and values. The loop counter serves as the key, so
        // no two entries collapse into one and the map really would hold count records.
        if (keyed) items.append(key);
        items.append(record);
    }
    // The array is written into the outer builder's buffer, so it has to be closed before the
    // outer object is finished.
    items.done();
    return builder.obj();
}

// Sends the same oversized input through each way of reading, from whole records down to single
// fields and codecs. A function that failed to apply the limit would show up here under its own
// name.
TEST(Budget, IsTheSameWhicheverPublicFunctionReads) {
    constexpr char kVector[] = "m_vDataDetail";
    constexpr char kMap[] = "m_exchangeAbnormalTradeRiskControls";
    const auto fieldOf = [](const StructDes* schema, std::string_view name) {
        // The at call throws if the name is not found in the schema, so a renamed field stops the
        // test instead of reading out of bounds.
        return schema->fields.at(schema->positionOf(name));
    };
    const FieldDes& vectorField = *fieldOf(CPageDividedForQuery::s_desc, kVector);
    const FieldDes& mapField = *fieldOf(CAccountGroupRCRule::s_desc, kMap);

    // Each reads a page of records or a rule with a map of them, given the record's document.
    struct Entry {
        const char* name;
        // Chooses the document: a rule whose map has a key before each record, or a page with a
        // plain list of records.
        bool map;
        std::function<void(const bson::BSONObj&)> read;
    };
    const auto asElement = [](const bson::BSONObj& document,
                              const std::function<void(const bson::BSONElement&)>& read) {
        bson::BSONObjBuilder builder;
        builder.append("record", document);
        // The functions called this way take an element, not an object, so the document is wrapped
        // under a name. An element only points into its object, and the temporary object lives
        // until this statement ends, so the read has to finish within it.
        read(builder.obj()["record"]);
    };
    const std::initializer_list<Entry> entries = {
        {"bsonValueFromObj", false, [](const auto& document) { CPageDividedForQuery().bsonValueFromObj(document); }},
        {"a vector's parser", false,
         [&](const auto& document) {
             // Calls the field's parser directly, without going through the record's own reading
             // function.
             CPageDividedForQuery page;
             vectorField.parser->readBson(&page, document[kVector], &vectorField);
         }},
        {"a map's parser", true,
         [&](const auto& document) {
             CAccountGroupRCRule rule;
             mapField.parser->readBson(&rule, document[kMap], &mapField);
         }},
        {"readValue", false,
         [&](const auto& document) {
             std::vector<IDataPtr> records;
             readValue(document[kVector], records);
         }},
        {"readVector", false,
         [&](const auto& document) {
             std::vector<IDataPtr> records;
             readVector(document[kVector], records);
         }},
        {"readMap", true,
         [&](const auto& document) {
             std::map<int, IDataPtr> records;
             readMap(document[kMap], records);
         }},
        {"readRecordPtr", false,
         [&](const auto& document) {
             asElement(document, [](const auto& element) {
                 CPageDividedForQueryPtr page;
                 readRecordPtr(element, page);
             });
         }},
        {"the codec of IDataPtr", false,
         [&](const auto& document) {
             asElement(document, [](const auto& element) {
                 IDataPtr page;
                 utils::Codec<IDataPtr>::instance().bsonValue(element, page);
             });
         }},
        {"the codec of IData", false,
         [&](const auto& document) {
             asElement(document, [](const auto& element) {
                 CPageDividedForQuery page;
                 utils::Codec<IData>::instance().bsonValue(element, page);
             });
         }},
    };

    // About 1 MiB of items, each of which would be a record of several kilobytes.
    constexpr int kMany = 50'000;
    // Made before the first read, so it sees every record the loop creates.
    const CountWatch counts;
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        const auto document = [&](int count) {
            return entry.map ? typedItems(CAccountGroupRCRule::kTypeId, kMap, count, true)
                             : typedItems(CPageDividedForQuery::kTypeId, kVector, count, false);
        };
        // A document of three items has to succeed first; otherwise a wrong shape could be
        // mistaken for the limit at work.
        EXPECT_NO_THROW(entry.read(document(3)));
        // 134217728 bytes shared among 50,000 records is about 2,684 bytes each, so the limit is
        // passed because each record writes more than that, although its item in the document
        // takes only some 20 bytes.
        EXPECT_EQ(messageOf<ReadBudgetExceeded>([&] { entry.read(document(kMany)); }),
                  "the read would make records that write more than 134217728 bytes");
    }
    // Nothing may be left over, neither from the reads that succeeded nor from the records already
    // made when the limit stopped a read.
    EXPECT_EQ(counts.changes(), Counts());
}

}  // namespace
}  // namespace qxservice::test
