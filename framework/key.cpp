/*
 * Builds a record's key in two forms, as text and as a CRC-64, by one scheme: a separator goes
 * before each part but the first, and a nested record adds its own key in place.
 */
#include <qxservice/framework/key.h>

#include <charconv>
#include <iterator>
#include <utility>

#include "platform/nesting.h"

namespace qxservice {

unsigned long long crc64Decimal(unsigned long long seed, long long value) {
    char text[sizeof "-9223372036854775808"];
    const char* const end = std::to_chars(text, std::end(text), value).ptr;
    // Hashes the digits rather than the bytes of the integer, so 42 hashes as the text "42".
    return crc64(seed, text, static_cast<std::size_t>(end - text));
}

namespace detail {

bson::StringBuilder& KeyText::separated() { return std::exchange(first_, false) ? out_ : out_ << KEY_SPLITTER; }

void KeyText::add(long long number) { separated() << number; }

void KeyText::add(std::string_view text) { separated() << text; }

void KeyText::add(const IData* record) {
    separated();
    // A null record still counts as a part: 1, null, 2 gives 1, two splitters, 2.
    if (!record) return;
    const NestingLevel level;
    record->toStream(out_);
}

unsigned long long KeyHash::separated() { return std::exchange(first_, false) ? hash_ : crc64(hash_, "____", 4); }

void KeyHash::add(long long number) { hash_ = crc64Decimal(separated(), number); }

void KeyHash::add(std::string_view text) { hash_ = crc64(separated(), text.data(), text.size()); }

void KeyHash::add(const IData* record) {
    hash_ = separated();
    if (!record) return;
    const NestingLevel level;
    // The hash so far is the seed, so the nested key continues it.
    hash_ = record->getHashKey(hash_);
}

}  // namespace detail
}  // namespace qxservice
