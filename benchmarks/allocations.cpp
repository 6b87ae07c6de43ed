// Counts allocations by standing in for glibc's. It is a program of its own so that counting slows no other benchmark.

#include <qxservice/platform.h>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "support/registry.h"
#include "support/samples.h"

namespace {

using namespace qxservice;

long long allocations = 0;

/// Runs `operation` on a filled record of each type in turn.
void everyType(benchmark::State& state, void (*operation)(const IData&)) {
    test::registerAllModules();
    std::vector<IDataPtr> records;
    for (const int typeId : TypeManager::instance()->typeIds()) {
        records.push_back(test::filled(typeId, test::sampleOf(typeId)));
    }
    long long counted = 0;
    while (state.KeepRunningBatch(std::ssize(records))) {
        const long long before = allocations;
        for (const IDataPtr& record : records) operation(*record);
        counted += allocations - before;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(counted), benchmark::Counter::kAvgIterations);
}

void keyHash(const IData& record) { benchmark::DoNotOptimize(record.getHashKey(0)); }

/// Allocates, and so shows that the counting works.
void keyText(const IData& record) {
    bson::StringBuilder out;
    benchmark::DoNotOptimize(record.toStream(out).str());
}

BENCHMARK_CAPTURE(everyType, keyHash, keyHash);
BENCHMARK_CAPTURE(everyType, keyText, keyText);

}  // namespace

extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_realloc(void* old, std::size_t size);

QX_EXPORT void* malloc(std::size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

QX_EXPORT void* realloc(void* old, std::size_t size) noexcept {
    ++allocations;
    return __libc_realloc(old, size);
}
}

BENCHMARK_MAIN();
