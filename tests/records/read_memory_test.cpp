// What a read holds at its peak, as the heap sees it. This program replaces every form of operator new and delete, so
// that it counts the bytes of all that the library allocates through them.

#include <qxservice/records.h>

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include "support/registry.h"
#include "support/samples.h"

namespace {

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) noexcept {
    void* block = nullptr;
    if (posix_memalign(&block, std::max(alignment, sizeof(void*)), std::max<std::size_t>(size, 1)) != 0) return nullptr;
    const std::size_t live = liveBytes += malloc_usable_size(block);
    std::size_t peak = peakBytes.load();
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
    return block;
}

void* allocateOrThrow(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
    if (void* const block = allocate(size, alignment)) return block;
    throw std::bad_alloc();
}

void release(void* block) noexcept {
    if (!block) return;
    liveBytes -= malloc_usable_size(block);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocate(size, static_cast<std::size_t>(alignment));
}

void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, std::size_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t) noexcept { release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete(void* block, std::align_val_t) noexcept { release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { release(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { release(block); }

namespace qxservice::test {
namespace {

#ifdef QX_SANITIZED
// Half as large under the sanitizers, which make the largest slow. At either size, items that were sorted through a
// buffer besides, or gathered in a vector that doubled, would take more than the budget.
constexpr std::size_t kDocumentSize = 8 << 20;
#else
constexpr std::size_t kDocumentSize = 16 << 20;
#endif

/// The most that the read of a document of that size may hold at once beyond the document.
std::size_t memoryBudget(const bson::BSONObj& document) {
    return std::max(kMinReadMemory, kReadMemoryPerByte * static_cast<std::size_t>(document.objsize()));
}

/// How far the heap grows at most while the document is read into a new record of that type.
std::size_t peakGrowth(int typeId, const bson::BSONObj& document) {
    const IDataPtr record = TypeManager::instance()->create(typeId);
    const std::size_t before = liveBytes.load();
    peakBytes = before;
    try {
        record->bsonValueFromObj(document);
    } catch (const ReadBudgetExceeded&) {
        // Refusing is an answer too; what it held on the way still counts.
    }
    return peakBytes.load() - before;
}

/// An array item named "0".
std::string firstItem(bson::BSONType type, std::string_view value) {
    return static_cast<char>(type) + std::string("0\0", 2) + std::string(value);
}

TEST(ReadMemory, StaysWithinTheBudgetWhenArrayItemsShareOnePosition) {
    registerAllModules();
    // Items that all share the first position, so that the array must be put in order before it is read: empty texts,
    // and ints, the smallest items of their kinds.
    const std::string emptyText = firstItem(bson::BSONType::kString, {"\1\0\0\0\0", 5});
    const std::string integer = firstItem(bson::BSONType::kInt, {"\7\0\0\0", 4});
    struct Case {
        int typeId;
        const char* field;
    };
    for (const auto& [typeId, field] : {
             Case{CItsmLoginResponse::kTypeId, "m_mapOtherRespInfo"},
             Case{CItsmUserSettingInfo::kTypeId, "m_setBrokerWhiteList"},
             Case{CItsmUserSettingInfo::kTypeId, "m_mMaxActTypeLoginNum"},
         }) {
        for (const std::string& item : {emptyText, integer}) {
            SCOPED_TRACE(std::string(field) + " with items of " + std::to_string(item.size()) + " bytes");
            const bson::BSONObj document = longArray(typeId, field, item, kDocumentSize);
            EXPECT_LE(peakGrowth(typeId, document), memoryBudget(document));
        }
    }
}

}  // namespace
}  // namespace qxservice::test
