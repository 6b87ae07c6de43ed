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
    // The entries are copies of one pointer and share a single record, which keeps the page cheap
    // to build; writing it still puts out each entry in full.
    page.m_vDataDetail.assign(500'000, TypeManager::instance()->create(CExchangeAbnormalRiskConfig::kTypeId));
    const bson::BSONObj compact = page.toCompactBson();
    // The premise of the test: with no named form to be had, equality cannot be decided by writing
    // both sides that way. If this did not throw, the rest would prove nothing.
    ASSERT_THROW(page.toBsonWithBson(), bson::Error);

    // Two separate reads, so that the sides share no records and equality cannot follow from equal
    // pointers.
    const auto ours = readBack<CPageDividedForQuery>(compact);
    auto theirs = readBack<CPageDividedForQuery>(compact);
    EXPECT_TRUE(ours == theirs);
    // The change is in the last item, where a comparison that gave up early would miss it. The
    // cast to a reference throws if the item came back as another type.
    dynamic_cast<CExchangeAbnormalRiskConfig&>(*theirs.m_vDataDetail.back()).m_countpartyRC =
        boost::make_shared<CCounterpartyRC>();
    EXPECT_FALSE(ours == theirs);
}

/// Records that hold the next one through a vector, a map of ints, a map of texts to vectors, or each of them in turn.
struct DeepShape {
    const char* name;
    // Takes a record and returns a new one that holds it, one level deeper. The level matters only
    // to the shape that alternates.
    IDataPtr (*around)(IDataPtr inner, int level);
};

IDataPtr inVector(IDataPtr inner, int) {
    const auto page = boost::make_shared<CPageDividedForQuery>();
    page->m_vDataDetail = {std::move(inner)};
    return page;
}

IDataPtr inMap(IDataPtr inner, int) {
    const auto rule = boost::make_shared<CAccountGroupRCRule>();
    rule->m_exchangeAbnormalTradeRiskControls[1] = std::move(inner);
    return rule;
}

IDataPtr inMapOfVectors(IDataPtr inner, int) {
    const auto response = boost::make_shared<CItsmLoginResponse>();
    response->m_mapOtherRespInfo["more"] = {std::move(inner)};
    return response;
}

const DeepShape kDeepShapes[] = {
    {"vectors", inVector},
    {"maps", inMap},
    {"maps of vectors", inMapOfVectors},
    {"all three in turn",
     [](IDataPtr inner, int level) {
         constexpr IDataPtr (*kTurns[])(IDataPtr, int) = {inVector, inMap, inMapOfVectors};
         // From a bottom of one level, level 1 picks inMap, level 2 inMapOfVectors and level 3
         // inVector, then round again.
         return kTurns[level % 3](std::move(inner), level);
     }},
};

/// The deepest records at the bottom of a shape.
struct DeepBottom {
    const char* name;
    int levels;  ///< Of records, its own included.
    IDataPtr (*make)();
};

const DeepBottom kDeepBottoms[] = {
    {"a document field of the most levels", 1,
     []() -> IDataPtr {
         const auto bottom = boost::make_shared<CItsmBsonData>();
         // The levels inside the document do not count as record levels: this bottom is one level
         // although its document is kMaxDepth deep.
         bottom->m_data = nestedDocument("a", bson::kMaxDepth);
         return bottom;
     }},
    {"a vector of such documents", 1,
     []() -> IDataPtr {
         const auto bottom = boost::make_shared<CSystemQuickTradeSetting>();
         bottom->m_vecImgContent = {nestedDocument("a", bson::kMaxDepth)};
         return bottom;
     }},
    {"records nested by value", 5, []() -> IDataPtr { return boost::make_shared<CProductGroupRCConfig>(); }},
};

TEST(Nesting, TheDeepestRecordsNeedLittleStack) {
    constexpr ArrayOrder kOrders[] = {ArrayOrder::kAscending, ArrayOrder::kPairsSwapped, ArrayOrder::kDescending,
                                      ArrayOrder::kFirstRepeated};
    for (const DeepShape& shape : kDeepShapes) {
        for (const DeepBottom& bottom : kDeepBottoms) {
            IDataPtr original = bottom.make();
            // Each round adds one level, so a bottom of 1 gets kMaxNesting - 1 records around it
            // and the whole is exactly kMaxNesting deep.
            for (int level = bottom.levels; level < kMaxNesting; ++level) original = shape.around(original, level);
            // Both forms are written here on the ordinary stack and then serve as the input and as
            // the expected bytes.
            const bson::BSONObj named = original->toBsonWithBson();
            const bson::BSONObj compact = original->toCompactBson();
            for (const ArrayOrder order : kOrders) {
                SCOPED_TRACE(std::string(shape.name) + ", " + bottom.name + ", order " +
                             std::to_string(static_cast<int>(order)));
                for (const bson::BSONObj& document : {reordered(named, order), reordered(compact, order)}) {
                    // The whole life of the record runs on the small stack, not just the read:
                    // comparing, writing, copying, keying and logging would each overflow it if
                    // they recursed with a large frame per level.
                    runOnStack(kSmallStack, [&] {
                        IDataPtr received = filled(original->getStructDes()->typeId, document);
                        EXPECT_TRUE(received->isEqual(original.get()));
                        // Whatever order the array items arrived in, the record must write them in
                        // the original one.
                        EXPECT_TRUE(received->toBsonWithBson().binaryEqual(named));
                        EXPECT_TRUE(received->toCompactBson().binaryEqual(compact));
                        EXPECT_TRUE(received->copy()->isEqual(received.get()));
                        EXPECT_EQ(keyText(*received), keyText(*original));
                        EXPECT_EQ(received->getHashKey(0), original->getHashKey(0));
                        EXPECT_EQ(received->toLog(), original->toLog());
                        // Destroying the chain reaches as deep as reading it, so it has to happen
                        // here, on the small stack.
                        received.reset();
                    });
                }
            }
        }
    }
}

}  // namespace
}  // namespace qxservice::test
