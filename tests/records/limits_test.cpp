// Records at the library's limits: the largest that a read accepts, and the deepest.

#include <qxservice/records.h>

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include "support/expectations.h"
#include "support/registry.h"
#include "support/samples.h"

namespace qxservice::test {
namespace {

template <class T>
T readBack(const bson::BSONObj& written) {
    T received;
    received.bsonValueFromObj(written);
    return received;
}

TEST(Equality, HoldsForRecordsWhoseNamedFormIsTooLargeToWrite) {
    // Whole records in the compact form, more of them than the named form, with its long names, can hold.
    CPageDividedForQuery page;
    page.m_vDataDetail.assign(500'000, TypeManager::instance()->create(CExchangeAbnormalRiskConfig::kTypeId));
    const bson::BSONObj compact = page.toCompactBson();
    ASSERT_THROW(page.toBsonWithBson(), bson::Error);

    const auto ours = readBack<CPageDividedForQuery>(compact);
    auto theirs = readBack<CPageDividedForQuery>(compact);
    EXPECT_TRUE(ours == theirs);
    dynamic_cast<CExchangeAbnormalRiskConfig&>(*theirs.m_vDataDetail.back()).m_countpartyRC =
        boost::make_shared<CCounterpartyRC>();
    EXPECT_FALSE(ours == theirs);
}

/// Records that hold the next one through a vector, a map or a map of vectors, down to a document that nests as
/// deeply as a document field may.
struct DeepShape {
    const char* name;
    IDataPtr (*around)(IDataPtr inner);

    /// `levels` records in all.
    IDataPtr deepest(int levels) const {
        const auto bottom = boost::make_shared<CItsmBsonData>();
        bottom->m_data = nestedDocument("a", bson::kMaxDepth);
        IDataPtr record = bottom;
        for (int level = 1; level < levels; ++level) record = around(record);
        return record;
    }
};

const DeepShape kDeepShapes[] = {
    {"vectors",
     [](IDataPtr inner) -> IDataPtr {
         const auto page = boost::make_shared<CPageDividedForQuery>();
         page->m_vDataDetail = {std::move(inner)};
         return page;
     }},
    {"maps",
     [](IDataPtr inner) -> IDataPtr {
         const auto rule = boost::make_shared<CAccountGroupRCRule>();
         rule->m_exchangeAbnormalTradeRiskControls[1] = std::move(inner);
         return rule;
     }},
    {"maps of vectors",
     [](IDataPtr inner) -> IDataPtr {
         const auto response = boost::make_shared<CItsmLoginResponse>();
         response->m_mapOtherRespInfo["more"] = {std::move(inner)};
         return response;
     }},
};

TEST(Nesting, TheDeepestRecordsNeedLittleStack) {
    for (const DeepShape& shape : kDeepShapes) {
        SCOPED_TRACE(shape.name);
        const IDataPtr original = shape.deepest(kMaxNesting);
        const bson::BSONObj named = original->toBsonWithBson();
        const bson::BSONObj compact = original->toCompactBson();
        for (const bson::BSONObj& document : {named, compact}) {
            runOnStack(kSmallStack, [&] {
                IDataPtr received = filled(original->getStructDes()->typeId, document);
                EXPECT_TRUE(received->isEqual(original.get()));
                EXPECT_TRUE(received->toBsonWithBson().binaryEqual(named));
                EXPECT_TRUE(received->toCompactBson().binaryEqual(compact));
                EXPECT_TRUE(received->copy()->isEqual(received.get()));
                EXPECT_EQ(keyText(*received), keyText(*original));
                EXPECT_EQ(received->getHashKey(0), original->getHashKey(0));
                EXPECT_EQ(received->toLog(), original->toLog());
                received.reset();
            });
        }
    }
}

}  // namespace
}  // namespace qxservice::test
