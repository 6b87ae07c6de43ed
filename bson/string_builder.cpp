/*
 * Appends text and numbers to a buffer that grows by the size of each piece. Numbers are first
 * formatted on the stack by std::to_chars, which ignores the locale, and then take the same path
 * as text.
 */
#include <qxservice/bson/string_builder.h>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace bson {
namespace {

template <class Number, class... Format>
StringBuilder& appendNumber(StringBuilder& out, Number number, Format... format) {
    // The longest long long takes 20 characters. A double of six significant digits needs fewer,
    // as in "-1.23457e-308", so to_chars has room for either.
    char text[sizeof "-9223372036854775808"];
    const char* const end = std::to_chars(text, std::end(text), number, format...).ptr;
    return out << std::string_view(text, end);
}

}  // namespace

StringBuilder& StringBuilder::operator<<(std::string_view text) {
    std::copy(text.begin(), text.end(), buffer_.extend(text.size()));
    return *this;
}

StringBuilder& StringBuilder::operator<<(long long number) { return appendNumber(*this, number); }

StringBuilder& StringBuilder::operator<<(double number) {
    constexpr int kSignificantDigits = 6;
    return appendNumber(*this, number, std::chars_format::general, kSignificantDigits);
}

std::string StringBuilder::str() const { return std::string(std::string_view(buffer_.data(), buffer_.size())); }

}  // namespace bson
