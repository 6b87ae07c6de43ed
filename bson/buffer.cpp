/*
 * Grows a byte buffer with realloc() up to kMaxBufferSize and finally hands it over as shared
 * memory.
 */
#include <qxservice/bson/buffer.h>
#include <qxservice/bson/error.h>

#include <algorithm>
#include <cstdlib>

namespace bson {

void BufBuilder::Free::operator()(char* bytes) const noexcept { std::free(bytes); }

void BufBuilder::reserve(std::size_t needed) {
    if (needed <= capacity_) return;
    // The message understates the limit, but hosts match on its text.
    if (needed > kMaxBufferSize) throw Error(Error::kBufferLimit, "BufBuilder grow() > 64MB");

    // Doubles unless more is needed: from 1024, a need of 1500 gives 2048 and a need of 5000 gives
    // 5000.
    const std::size_t capacity = std::clamp(2 * capacity_, needed, kMaxBufferSize);
    char* const old = data_.release();
    char* const grown = static_cast<char*>(std::realloc(old, capacity));
    if (!grown) {
        // A failed realloc() leaves the old block alive, so it is taken back.
        data_.reset(old);
        throw Error(Error::kOutOfMemory, "out of memory BufBuilder");
    }
    data_.reset(grown);
    capacity_ = capacity;
}

std::shared_ptr<const void> BufBuilder::release() {
    // The next reserve() then starts from nothing.
    size_ = capacity_ = 0;
    return std::move(data_);
}

}  // namespace bson
