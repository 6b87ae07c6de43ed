/*
 * Drives the toy records to their limits of nesting depth, document size and read budget, and
 * checks that what sits at a limit passes while what lies beyond it ends in an exception. Records
 * are built in memory or as documents, then written and read back through two small helpers. Deep
 * recursion mostly runs on a small stack, where a missing depth check would overflow. The budget
 * tests use tiny array items that grow into larger members when they are read.
 */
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

/// Records nest one level deeper than there are links, since the last link has its leaf.
boost::shared_ptr<Link> chain(int links) {
    // One stack frame is used per link, so long chains are built outside the small stack. A count
    // below 1 still gives one link.
    const auto first = boost::make_shared<Link>();
    if (links > 1) first->next = chain(links - 1);
    return first;
}

template <class T>
T readBack(const bson::BSONObj& written) {
    // The target starts as a default T, so a field that the document leaves out shows its default
    // in the result.
    T received;
    received.bsonValueFromObj(written);
    return received;
}

template <class T>
T roundTrip(const T& record) {
    return readBack<T>(record.toBsonWithBson());
}

TEST(Nesting, GoesToTheLimitOnASmallStack) {
    // One link fewer than the limit, plus the leaf of the last link, makes exactly kMaxNesting
    // levels.
    const auto deepest = chain(kMaxNesting - 1);
    runOnStack(kSmallStack, [&] {
        EXPECT_EQ(roundTrip(*deepest), *deepest);
        EXPECT_EQ(readBack<Link>(deepest->toCompactBson()), *deepest);
        EXPECT_NO_THROW(keyText(*deepest));
        EXPECT_NO_THROW(deepest->getHashKey(0));
        EXPECT_THAT(deepest->toLog(), testing::StartsWith("next [next [next ["));
    });

    // One more link gives kMaxNesting + 1 levels, the smallest excess.
    const auto tooDeep = chain(kMaxNesting);
    EXPECT_THROW(tooDeep->toBsonWithBson(), std::length_error);
    EXPECT_THROW(tooDeep->toCompactBson(), std::length_error);
    // The other side must be just as deep: against a shorter chain the comparison would find a
    // difference and return false before it reached the limit.
    EXPECT_THROW(tooDeep->isEqual(chain(kMaxNesting).get()), std::length_error);
}

TEST(Nesting, RefusesToReadWhatCouldNotBeWritten) {
    // Taken before the first read, so the last check proves that reads which threw have destroyed
    // the records they had already made.
    const CountWatch counts;
    runOnStack(kSmallStack, [] {
        // With as many links as levels, the document itself is within the limit, but the leaf that it leaves out is
        // not.
        for (const int links : {kMaxNesting, kMaxNesting + 1, 60'000}) {
            EXPECT_THROW(Link().bsonValueFromObj(nestedDocument("next", links)), std::length_error) << links;
        }
        EXPECT_NO_THROW(Link().bsonValueFromObj(nestedDocument("next", kMaxNesting - 1)));
    });
    EXPECT_EQ(counts.changes(), Counts());
}

// Each ring is a link that points to itself, so only the depth limit can stop a walk along it. Two
// separate rings are compared, so that neither side ends.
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
    // A cycle of shared pointers never frees itself; without these resets both links would outlive
    // the test.
    ring->next.reset();
    otherRing->next.reset();
}

TEST(Nesting, IsLimitedInsideDocumentFieldsToo) {
    runOnStack(kSmallStack, [] {
        Values values;
        // The document inside the field may use the full depth, although the record around it adds
        // a level. Beyond that the error is bson::Error, not the std::length_error of nested
        // records.
        values.extra = nestedDocument("a", bson::kMaxDepth);
        EXPECT_EQ(roundTrip(values), values);
        for (const int levels : {bson::kMaxDepth + 1, 60'000}) {
            values.extra = nestedDocument("a", levels);
            EXPECT_THROW(roundTrip(values), bson::Error) << levels;
            // Even a comparison of the record with itself must walk the document and throw.
            EXPECT_THROW(values.isEqual(&values), bson::Error) << levels;
        }
    });
}

TEST(Size, OfARecordIsLimitedOnlyByTheBuffer) {
    const std::string mebibyte(1 << 20, 'x');
    Holder holder;
    holder.texts.assign(100, mebibyte);
    // Comparing inside EXPECT_TRUE keeps a failure from printing 100 MiB of text.
    EXPECT_TRUE(roundTrip(holder).texts == holder.texts);

    holder.texts.resize(130, mebibyte);
    EXPECT_EQ(messageOf<bson::Error>([&] { holder.toBsonWithBson(); }), "BufBuilder grow() > 64MB");
}

TEST(Size, OfAMapIsNoObstacleToReadingItBack) {
    Holder holder;
    // A map is written as alternating keys and values, so 500,001 entries make an array of
    // 1,000,002 items. The keys ascend, so the hint at the end spares a search for each insertion.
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
    // The length is given because the bytes contain zeros; without it the string would stop after
    // the first one.
    const std::string integer("\x10\0\x07\0\0\0", 6);
    struct Case {
        std::string field;
        std::string_view item;
    };
    // A null or an item of the wrong type still takes a place in many of these containers, so a
    // field can need far more bytes when written than its items took in the input.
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
    // Both threads read the same document through this reference, so it must stay alive until the
    // join. A budget that carried over from one read to the next, or was shared by the threads,
    // would run out here.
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
    // The 100 bytes kept back per leaf leave room for its index, names and other fields.
    for (Leaf& leaf : holder.leaves) leaf.note.assign(bson::kMaxBufferSize / kLeaves - 100, 'n');
    const auto written = static_cast<std::size_t>(holder.toBsonWithBson().objsize());
    // Each added character lengthens the document by one byte, so the last note takes up exactly
    // what remains.
    holder.leaves.back().note.append(bson::kMaxBufferSize - written, 'n');
    // An assertion, since the reads below prove nothing about the limit unless the size meets it
    // exactly.
    ASSERT_EQ(static_cast<std::size_t>(holder.toBsonWithBson().objsize()), bson::kMaxBufferSize);
    EXPECT_TRUE(readBack<Holder>(holder.toBsonWithBson()) == holder);
    EXPECT_TRUE(readBack<Holder>(holder.toCompactBson()) == holder);
}

}  // namespace
}  // namespace qxservice::test
