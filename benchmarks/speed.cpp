// Times the library against hand-written code for one typical record, and ends with the ratios.

#include <qxservice/records.h>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <stdexcept>

#include "plain_order.h"
#include "support/registry.h"
#include "support/samples.h"

namespace {

using namespace qxservice;
using Order = StockOptionQueryOrderResp;

/// Every field is set, and each of the 24 texts is 12 bytes long.
bson::BSONObj orderDocument() { return test::sampleOf(Order::kTypeId); }

// Filled by the library's own reader, so the types must have been registered first.
Order filledOrder() {
    Order order;
    order.bsonValueFromObj(orderDocument());
    return order;
}

// The same fields as in orderDocument() but out of order, which shows what reading costs when the
// next field is not the expected one.
bson::BSONObj shuffledOrderDocument() {
    const Order order = filledOrder();
    // A copy, because the descriptor is shared and must keep its own order.
    std::vector<FieldDes*> fields = Order::s_desc->fields;
    // The fixed seed gives the same order on every run, so that results can be compared.
    std::shuffle(fields.begin(), fields.end(), std::mt19937(1));
    bson::BSONObjBuilder builder;
    builder.append("_t", Order::kTypeId);
    for (const FieldDes* const field : fields) field->parser->appendBson(builder, &order, field);
    return builder.obj();
}

void readPlain(plain::Order& order, const bson::BSONObj& document) {
    plain::read(order, document.objdata(), static_cast<std::size_t>(document.objsize()));
}

/// The ratios mean nothing unless both sides do the same work.
void checkYardstick() {
    // The record's document goes through the plain reader and writer and has to come back byte for
    // byte, which covers names, types, order and _t.
    const bson::BSONObj ours = filledOrder().toBsonWithBson();
    plain::Order order;
    readPlain(order, ours);
    bson_t theirs = BSON_INITIALIZER;
    plain::write(order, &theirs);
    const bool same =
        ours.binaryEqual(bson::BSONObj::fromBytes(reinterpret_cast<const char*>(bson_get_data(&theirs)), theirs.len));
    bson_destroy(&theirs);
    // orderNo is the last field of the list, so its 12 bytes show that read() did not stop early.
    if (!same || order.orderNo.size() != 12) throw std::logic_error("plain::Order no longer matches the record");
}

void writeByHand(benchmark::State& state) {
    plain::Order order;
    readPlain(order, orderDocument());
    for (auto _ : state) {
        // Made anew in each iteration, so that growing and freeing the buffer is part of the time.
        bson_t document = BSON_INITIALIZER;
        plain::write(order, &document);
        benchmark::DoNotOptimize(bson_get_data(&document));
        bson_destroy(&document);
    }
}
BENCHMARK(writeByHand);

void writeRecord(benchmark::State& state) {
    const Order order = filledOrder();
    for (auto _ : state) benchmark::DoNotOptimize(order.toBsonWithBson());
}
BENCHMARK(writeRecord);

void readByHand(benchmark::State& state) {
    const bson::BSONObj document = orderDocument();
    // Made outside the loop, as in readRecord(), so that only the reading is timed.
    plain::Order order;
    for (auto _ : state) {
        readPlain(order, document);
        benchmark::DoNotOptimize(order);
    }
}
BENCHMARK(readByHand);

// makeDocument runs once, before the timing starts. The capture names inOrder and shuffled become
// part of the benchmark names that Finalize() looks up.
void readRecord(benchmark::State& state, bson::BSONObj (*makeDocument)()) {
    const bson::BSONObj document = makeDocument();
    Order order;
    for (auto _ : state) {
        order.bsonValueFromObj(document);
        benchmark::DoNotOptimize(order);
    }
}
BENCHMARK_CAPTURE(readRecord, inOrder, orderDocument);
BENCHMARK_CAPTURE(readRecord, shuffled, shuffledOrderDocument);

void createByHand(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(boost::make_shared<plain::Order>());
}
// With four threads at once, contention in the allocator or in shared state shows up in the time.
BENCHMARK(createByHand)->Threads(1)->Threads(4);

// Covers the lookup by type id as well as the allocation, whereas createByHand() knows its type at
// compile time.
void createRecord(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(TypeManager::instance()->create(Order::kTypeId));
}
BENCHMARK(createRecord)->Threads(1)->Threads(4);

// All elements are copies of one, so the work per element is the same at any count.
CStkBasicRC recordWithElements(std::int64_t count) {
    CStkBasicRCRate element;
    element.bsonValueFromObj(test::sampleOf(CStkBasicRCRate::kTypeId));
    CStkBasicRC record;
    record.rate.assign(static_cast<std::size_t>(count), element);
    return record;
}

// In these two, each iteration stands for one element of a vector of records.

void writeElement(benchmark::State& state) {
    const CStkBasicRC record = recordWithElements(state.range(0));
    while (state.KeepRunningBatch(state.range(0))) benchmark::DoNotOptimize(record.toBsonWithBson());
}
// Runs with 100, 1000, 10000 and 100000 elements; Finalize() compares the two ends.
BENCHMARK(writeElement)->RangeMultiplier(10)->Range(100, 100'000);

void readElement(benchmark::State& state) {
    const bson::BSONObj document = recordWithElements(state.range(0)).toBsonWithBson();
    while (state.KeepRunningBatch(state.range(0))) {
        // Made inside the loop, unlike the order in readRecord(), so each pass also pays for
        // growing the vector and freeing it.
        CStkBasicRC record;
        record.bsonValueFromObj(document);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(readElement)->RangeMultiplier(10)->Range(100, 100'000);

/// Compares the best repetition of each benchmark, which is the one that the machine's other work disturbed least.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions, means and medians arrive as runs too, and they are not
            // measurements of their own.
            if (run.run_type != Run::RT_Iteration) continue;
            // try_emplace() stores a time only if the name is new, and min() then lowers it: 120,
            // 110 and 115 leave 110.
            double& best = best_.try_emplace(run.benchmark_name(), run.GetAdjustedCPUTime()).first->second;
            best = std::min(best, run.GetAdjustedCPUTime());
        }
    }

    // The names must equal benchmark_name() to the letter, arguments and threads included, or the
    // line is left out. The aims are only printed; missing one fails nothing. "level" expects a
    // ratio near 1, that is, a cost per element that does not grow with the count.
    void Finalize() override {
        std::puts("");
        printRatio("writeRecord", "writeByHand", "at most 0.5");
        printRatio("readRecord/inOrder", "readByHand", "at most 1.4");
        printRatio("readRecord/shuffled", "readByHand", "at most 2.0");
        printRatio("createRecord/threads:1", "createByHand/threads:1", "at most 1.5");
        printRatio("createRecord/threads:4", "createByHand/threads:4", "at most 1.5");
        printRatio("writeElement/100000", "writeElement/100", "level");
        printRatio("readElement/100000", "readElement/100", "level");
    }

private:
    void printRatio(const char* measured, const char* yardstick, const char* aim) const {
        // A filter on the command line may have left out either side.
        if (!best_.contains(measured) || !best_.contains(yardstick)) return;
        const double ours = best_.at(measured);
        const double theirs = best_.at(yardstick);
        std::printf("%-23s %4.0f ns / %-23s %4.0f ns = %.2f (aim: %s)\n", measured, ours, yardstick, theirs,
                    ours / theirs, aim);
    }

    std::map<std::string, double> best_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    const auto start = std::chrono::steady_clock::now();
    // Must precede checkYardstick() and the benchmarks, which look types up by id. It is timed by
    // hand since it happens once, not in a loop.
    test::registerAllModules();
    const std::chrono::duration<double, std::milli> registration = std::chrono::steady_clock::now() - start;
    // Added before the run, because the context is printed ahead of the first result.
    benchmark::AddCustomContext("milliseconds to register everything", std::to_string(registration.count()));

    // Throws before anything is timed if the two sides differ.
    checkYardstick();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
