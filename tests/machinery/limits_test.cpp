#include <gmock/gmock.h>
#include <boost/make_shared.hpp>

#include <thread>

#include "machinery/toy_records.h"
#include "support/expectations.h"
#include "support/registry.h"
#include "support/samples.h"

namespace qxservice::test {
namespace {

using namespace toy;

/// {name: {name: ... {}}} with that many levels, the outermost included.
bson::BSONObj nestedDocument(const std::string& name, std::size_t levels) {
    const std::string elementHead = '\3' + name + '\0';
    std::string bytes;
    for (std::size_t below = levels; below-- > 0;) {
        const auto size = static_cast<std::int32_t>(5 + below * (5 + elementHead.size()));
        bytes.append(reinterpret_cast<const char*>(&size), sizeof size);
        if (below > 0) bytes += elementHead;
    }
    bytes.append(levels, '\0');
    return bson::BSONObj::fromBytes(bytes.data(), bytes.size());
}

/// Records nest one level deeper than there are links, since the last link has its leaf.
boost::shared_ptr<Link> chain(int links) {
    const auto first = boost::make_shared<Link>();
    if (links > 1) first->next = chain(links - 1);
    return first;
}

template <class T>
T readBack(const bson::BSONObj& written) {
    T received;
    received.bsonValueFromObj(written);
    return received;
}

template <class T>
T roundTrip(const T& record) {
    return readBack<T>(record.toBsonWithBson());
}

TEST(Nesting, GoesToAHundredLevels) {
    const auto deepest = chain(99);
    EXPECT_EQ(roundTrip(*deepest), *deepest);
    EXPECT_NO_THROW(deepest->toCompactBson());

    const auto tooDeep = chain(100);
    EXPECT_THROW(tooDeep->toBsonWithBson(), std::length_error);
    EXPECT_THROW(tooDeep->toCompactBson(), std::length_error);
    EXPECT_THROW(tooDeep->isEqual(chain(100).get()), std::length_error);
}

TEST(Nesting, RefusesToReadWhatCouldNotBeWritten) {
    const CountWatch counts;
    // With 100 links the document itself is within the limit, but the leaf that it leaves out is not.
    for (const std::size_t links : {100U, 101U, 60'000U}) {
        EXPECT_THROW(Link().bsonValueFromObj(nestedDocument("next", links)), std::length_error) << links;
    }
    EXPECT_NO_THROW(Link().bsonValueFromObj(nestedDocument("next", 99)));
    EXPECT_EQ(counts.changes(), Counts());
}

TEST(Nesting, EndsACycleOfPointers) {
    const auto ring = chain(1);
    ring->next = ring;
    const auto otherRing = chain(1);
    otherRing->next = otherRing;
    EXPECT_THROW(ring->toBsonWithBson(), std::length_error);
    EXPECT_THROW(ring->isEqual(otherRing.get()), std::length_error);
    EXPECT_FALSE(ring->isEqual(chain(2).get()));  // The chain ends first.
    EXPECT_THROW(keyText(*ring), std::length_error);
    EXPECT_THROW(ring->getHashKey(0), std::length_error);
    EXPECT_THROW(ring->toLog(), std::length_error);
    ring->next.reset();
    otherRing->next.reset();
}

TEST(Nesting, IsLimitedInsideDocumentFieldsToo) {
    Values values;
    values.extra = nestedDocument("a", 100);
    EXPECT_EQ(roundTrip(values), values);
    for (const std::size_t levels : {101U, 60'000U}) {
        values.extra = nestedDocument("a", levels);
        EXPECT_THROW(roundTrip(values), bson::Error) << levels;
        EXPECT_THROW(values.isEqual(&values), bson::Error) << levels;
    }
}

TEST(Size, OfARecordIsLimitedOnlyByTheBuffer) {
    const std::string mebibyte(1 << 20, 'x');
    Holder holder;
    holder.texts.assign(100, mebibyte);
    EXPECT_TRUE(roundTrip(holder).texts == holder.texts);

    holder.texts.resize(130, mebibyte);
    EXPECT_EQ(messageOf<bson::Error>([&] { holder.toBsonWithBson(); }), "BufBuilder grow() > 64MB");
}

TEST(Size, OfAMapIsNoObstacleToReadingItBack) {
    Holder holder;
    for (int key = 0; key < 500'001; ++key) holder.totals.emplace_hint(holder.totals.end(), key, -key);
    EXPECT_TRUE(roundTrip(holder).totals == holder.totals);
}

#ifdef QX_SANITIZED
constexpr std::size_t kLargeDocument = 512 << 10;  // The sanitizers make the largest too slow.
#else
constexpr std::size_t kLargeDocument = 16 << 20;
#endif

TEST(Budget, KeepsWhatIsAcceptedWritable) {
    const std::string typedLeaf = typedItem(Leaf::kTypeId);
    const std::string integer("\x10\0\x07\0\0\0", 6);
    struct Case {
        std::string field;
        std::string_view item;
    };
    for (const auto& [field, item] : std::initializer_list<Case>{
             {"numbers", kNullItem},
             {"prices", kNullItem},
             {"prices", integer},
             {"texts", kNullItem},
             {"leaves", kNullItem},
             {"leaves", kEmptyDocumentItem},
             {"pointers", kNullItem},
             {"pointers", typedLeaf},
             {"anything", typedLeaf},
             {"ranges", kNullItem},
             {"range", integer},
             {"errors", kEmptyDocumentItem},
             {"instruments", kNullItem},
             {"names", kNullItem},
             {"totals", integer},
             {"groups", kNullItem},
             {"byId", integer},
         }) {
        for (const std::size_t size : {std::size_t{90'000}, kLargeDocument}) {
            SCOPED_TRACE(field + " of " + std::to_string(size) + " bytes, items of " + std::to_string(item.size()));
            acceptedAndWrittenBack(Holder::kTypeId, longArray(Holder::kTypeId, field, item, size));
        }
    }
}

TEST(Budget, RefusesBeforeItAllocatesWhatIsOver) {
    const auto refusal = [](const char* field, std::string_view item) {
        const bson::BSONObj document = longArray(Holder::kTypeId, field, item, 16 << 20);
        return messageOf<ReadBudgetExceeded>([&] { Holder().bsonValueFromObj(document); });
    };
    // Each null becomes a whole Leaf, and each {} a Leaf of its own that writes its fields too.
    EXPECT_THAT(refusal("leaves", kNullItem), testing::StartsWith("the read would allocate more than"));
    EXPECT_THAT(refusal("pointers", kEmptyDocumentItem), testing::StartsWith("the read would allocate more than"));
    // 134 MiB of default doubles would be written, and 256 MiB of empty texts would be held.
    EXPECT_EQ(refusal("prices", kNullItem), "the read would make records that write more than 134217728 bytes");
    EXPECT_THAT(refusal("texts", kNullItem), testing::StartsWith("the read would allocate more than"));
}

TEST(Budget, BelongsToOneReadOnOneThread) {
    // Each read makes ints that write about 100 MiB: within the budget once, but not twice.
    const bson::BSONObj document = longArray(Holder::kTypeId, "numbers", kNullItem, 16 << 20);
    const auto readTwice = [&] {
        for (int time = 0; time < 2; ++time) EXPECT_NO_THROW(Holder().bsonValueFromObj(document));
    };
    std::thread other(readTwice);
    readTwice();
    other.join();
}

TEST(Budget, AcceptsEveryRecordThatCanBeWritten) {
    // Many whole records in either form, up to a few bytes short of what a builder may hold.
    constexpr std::size_t kLeaves = 10'000;
    Holder holder;
    holder.leaves.resize(kLeaves);
    for (Leaf& leaf : holder.leaves) leaf.note.assign(bson::kMaxBufferSize / kLeaves - 100, 'n');
    const auto written = static_cast<std::size_t>(holder.toBsonWithBson().objsize());
    holder.leaves.back().note.append(bson::kMaxBufferSize - written, 'n');
    ASSERT_EQ(static_cast<std::size_t>(holder.toBsonWithBson().objsize()), bson::kMaxBufferSize);
    EXPECT_TRUE(readBack<Holder>(holder.toBsonWithBson()) == holder);
    EXPECT_TRUE(readBack<Holder>(holder.toCompactBson()) == holder);
}

}  // namespace
}  // namespace qxservice::test
