/*
 * Turns field indexes into short decimal names, from a table built at compile time for low indexes
 * and by std::to_chars for the rest.
 */
#include <qxservice/framework/index_names.h>

#include <charconv>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>

namespace qxservice {
namespace {

constexpr FieldIndexNames kIndexNames = [] {
    // Zeroed, so that whatever follows the last digit ends the name: 7 gives '7' and 42 gives '4',
    // '2'. The tens must fit one digit, which limits the table to 100 names.
    FieldIndexNames names{};
    for (std::size_t index = 0; index < names.size(); ++index) {
        char* digit = names[index];
        if (index >= 10) *digit++ = static_cast<char>('0' + index / 10);
        *digit = static_cast<char>('0' + index % 10);
    }
    return names;
}();

}  // namespace

const FieldIndexNames& fieldIndexNames() { return kIndexNames; }

IndexName::IndexName(int index) {
    if (index < 0) throw std::out_of_range("field index " + std::to_string(index) + " has no compact name");
    const FieldIndexNames& names = fieldIndexNames();
    // Beyond the table the name is formatted in place, with the last character of text_ kept back
    // for the terminator.
    if (const auto position = static_cast<std::size_t>(index); position < names.size()) {
        std::memcpy(text_, names[position], sizeof names[position]);
    } else {
        *std::to_chars(text_, std::end(text_) - 1, index).ptr = '\0';
    }
}

}  // namespace qxservice
