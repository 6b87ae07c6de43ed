#pragma once

#include <qxservice/bson/buffer.h>

#include <string>
#include <string_view>

namespace bson {

/// Builds key text and log text. Numbers come out as printf's "%d", "%lld" and "%g" give them in the C locale,
/// whatever locale the host has set.
class QX_PLATFORM_API StringBuilder {
public:
    explicit StringBuilder(std::size_t capacity = 256) : buffer_(capacity) {}

    StringBuilder& operator<<(std::string_view text);
    StringBuilder& operator<<(char character) { return *this << std::string_view(&character, 1); }
    StringBuilder& operator<<(int number) { return *this << static_cast<long long>(number); }
    StringBuilder& operator<<(long long number);
    StringBuilder& operator<<(double number);

    std::string str() const;

private:
    BufBuilder buffer_;
};

}  // namespace bson
