#include <qxservice/platform/obj_counter.h>

#include "platform/id_table.h"

namespace utils {
namespace {

constexpr unsigned kStripes = 16;
constexpr std::size_t kCacheLine = 64;

/// One thread's part of a count. Only the sum over all stripes means anything.
struct alignas(kCacheLine) Stripe {
    std::atomic<long long> count{0};
};

using Stripes = std::array<Stripe, kStripes>;

constinit qxservice::IdTable<Stripes> liveCounts;

std::atomic<long long>& ownCount(Stripes& stripes) {
    static constinit std::atomic<unsigned> threadsSeen{0};
    static constinit thread_local unsigned ownStripe = kStripes;
    if (ownStripe == kStripes) ownStripe = threadsSeen.fetch_add(1, std::memory_order_relaxed) % kStripes;
    return stripes[ownStripe].count;
}

}  // namespace

template <>
ObjCounter* CSingletonT<ObjCounter>::instance() {
    static constinit ObjCounter counter;
    return &counter;
}

void ObjCounter::addIDataRef(int typeId) {
    Stripes* const stripes = liveCounts.find(typeId);
    ownCount(stripes ? *stripes : liveCounts.emplace(typeId)).fetch_add(1, std::memory_order_relaxed);
}

void ObjCounter::decIDataRef(int typeId) noexcept {
    if (Stripes* const stripes = liveCounts.find(typeId)) ownCount(*stripes).fetch_sub(1, std::memory_order_relaxed);
}

long long ObjCounter::count(int typeId) noexcept {
    long long sum = 0;
    if (const Stripes* const stripes = liveCounts.find(typeId)) {
        for (const Stripe& stripe : *stripes) sum += stripe.count.load(std::memory_order_relaxed);
    }
    return sum;
}

}  // namespace utils
