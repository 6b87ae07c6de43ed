#pragma once

// A key is a list of integers, enumerations, booleans, texts and record pointers. It has two forms, text and hash,
// and both come from the functions here, for records and for loose values alike.

#include <qxservice/bson/string_builder.h>
#include <qxservice/platform/data.h>
#include <qxservice/platform/hashing.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace qxservice {

/// Continues crc64 over the decimal text of `value`.
QX_PLATFORM_API unsigned long long crc64Decimal(unsigned long long seed, long long value);

namespace detail {

/// Appends key values, with KEY_SPLITTER between them.
class QX_PLATFORM_API KeyText {
public:
    explicit KeyText(bson::StringBuilder& out) : out_(out) {}

    void add(long long number);
    void add(std::string_view text);
    void add(const IData* record);

private:
    bson::StringBuilder& separated();

    bson::StringBuilder& out_;
    bool first_ = true;
};

/// Hashes key values, with four underscores between them. Allocates nothing.
class QX_PLATFORM_API KeyHash {
public:
    explicit KeyHash(unsigned long long seed) : hash_(seed) {}

    void add(long long number);
    void add(std::string_view text);
    void add(const IData* record);

    unsigned long long value() const { return hash_; }

private:
    unsigned long long separated();

    unsigned long long hash_;
    bool first_ = true;
};

/// A key field as one of the three kinds that the two classes above take.
template <class T>
auto keyValue(const T& field) {
    static_assert(!std::is_floating_point_v<T>, "a floating-point field cannot be part of a key");
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<long long>(field);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return std::string_view(field);
    } else {
        return static_cast<const IData*>(field.get());
    }
}

}  // namespace detail

/// Numbers go in as decimal text, texts as they are, and a record pointer as its pointee's key text. An empty pointer
/// adds nothing, but keeps its separators.
template <class... Fields>
bson::StringBuilder& appendKeyText(bson::StringBuilder& out, const Fields&... fields) {
    detail::KeyText text(out);
    (text.add(detail::keyValue(fields)), ...);
    return out;
}

/// The crc64 chain over the same bytes as appendKeyText() writes.
template <class... Fields>
unsigned long long keyHash(unsigned long long seed, const Fields&... fields) {
    detail::KeyHash hash(seed);
    (hash.add(detail::keyValue(fields)), ...);
    return hash.value();
}

}  // namespace qxservice
