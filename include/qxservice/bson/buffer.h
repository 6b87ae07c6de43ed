#pragma once

#include <qxservice/export.h>

#include <cstddef>
#include <memory>

namespace bson {

/// The most bytes that a builder may hold.
inline constexpr std::size_t kMaxBufferSize = 134'217'728;

/// The growable buffer under every builder. Growing throws Error::kBufferLimit or Error::kOutOfMemory, and then
/// leaves the contents as they were.
class QX_PLATFORM_API BufBuilder {
public:
    BufBuilder() = default;
    explicit BufBuilder(std::size_t capacity) { reserve(capacity); }
    BufBuilder(const BufBuilder&) = delete;
    BufBuilder& operator=(const BufBuilder&) = delete;

    char* data() const { return data_.get(); }
    std::size_t size() const { return size_; }

    /// Adds `count` bytes for the caller to fill, and makes sure that `spare` more can follow without growing.
    char* extend(std::size_t count, std::size_t spare = 0) {
        if (count + spare > capacity_ - size_) reserve(size_ + count + spare);
        char* const added = data() + size_;
        size_ += count;
        return added;
    }

    /// Hands the bytes over and leaves the buffer empty.
    std::shared_ptr<const void> release();

private:
    struct QX_PLATFORM_API Free {
        void operator()(char* bytes) const noexcept;
    };

    void reserve(std::size_t needed);

    std::unique_ptr<char, Free> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace bson
