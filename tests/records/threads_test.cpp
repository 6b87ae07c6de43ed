// Most of what these tests are for shows only under ThreadSanitizer.

#include <qxservice/records.h>

#include <latch>
#include <thread>
#include <vector>

#include "support/expectations.h"
#include "support/registry.h"
#include "support/samples.h"

namespace qxservice::test {
namespace {

// Serves as the latch's count, the number of threads started and the count expected per type. The
// latch opens once this many threads have arrived, so the first two must agree.
constexpr std::size_t kThreads = 8;

// Returns after all the threads have finished, because each jthread joins when the vector is
// destroyed.
template <class Work>
void runTogether(Work work) {
    // Declared before the threads, so that it outlives them.
    std::latch start(kThreads);
    std::vector<std::jthread> threads;
    for (std::size_t index = 0; index < kThreads; ++index) {
        // The index is captured by value, as the loop goes on changing it while the threads run.
        threads.emplace_back([&, index] {
            start.arrive_and_wait();
            work(index);
        });
    }
}

TEST(Threads, WorkOnTheirOwnRecordsAtOnce) {
    // Made before the threads start, which then share the samples for reading.
    std::vector<bson::BSONObj> samples;
    for (const int typeId : TypeManager::instance()->typeIds()) samples.push_back(sampleOf(typeId));

    const CountWatch counts;
    // Each thread fills its own vector, so no lock is needed.
    std::vector<IDataPtr> kept[kThreads];
    runTogether([&](std::size_t index) {
        for (const bson::BSONObj& sample : samples) {
            const IDataPtr record = filled(sample["_t"].Int(), sample);
            EXPECT_SAME_BYTES(record->toBsonWithBson(), sample);
            record->toCompactBson();
            record->getHashKey(0);
            kept[index].push_back(record);
        }
    });
    // Each of the eight threads still holds one record of this type.
    EXPECT_EQ(counts.changes()[CCreditAssure::kTypeId], static_cast<long long>(kThreads));

    // Each batch is released by another thread than the one that made it.
    runTogether([&](std::size_t index) { kept[(index + 1) % kThreads].clear(); });
    EXPECT_EQ(counts.changes(), Counts());
}

// Each of the 5000 ids is new to the counter, so the threads compete to enter it as well as to
// raise it.
TEST(Threads, LoseNoCountWhenTheyRaceForNewTypeIds) {
    constexpr int kFirstId = 1'000'000;
    constexpr int kEndId = kFirstId + 5000;
    runTogether([](std::size_t) {
        for (int id = kFirstId; id < kEndId; ++id) utils::CSingletonT<utils::ObjCounter>::instance()->addIDataRef(id);
    });
    for (int id = kFirstId; id < kEndId; ++id)
        ASSERT_EQ(utils::ObjCounter::count(id), static_cast<long long>(kThreads));
}

}  // namespace
}  // namespace qxservice::test
