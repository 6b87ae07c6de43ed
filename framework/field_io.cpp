/*
 * Reads a pair of ints from a BSON array and gives the helpers that check, sort and measure arrays
 * by the positions of their items. Where the input is not exactly what writing the pair would
 * give, readPair() charges for the written size.
 */
#include <qxservice/framework/field_io.h>

#include <algorithm>
#include <optional>

namespace qxservice {

void readPair(const bson::BSONElement& element, std::pair<int, int>& pair) {
    // The array takes 4 bytes of length, 7 for each item (type, two-byte name, int32) and a
    // terminator: 4 + 14 + 1 = 19.
    constexpr std::size_t kWrittenSize = 19;  // Two int32 items named "0" and "1", in an array.
    if (element.type() != bson::BSONType::kArray) return detail::chargeWritten(kWrittenSize);
    // Of two items with one position, the later counts.
    std::optional<bson::BSONElement> items[2];
    std::uint64_t last = 0;
    std::size_t count = 0;
    for (const bson::BSONElement& item : element.Obj()) {
        const auto position = item.index();
        if (!position) continue;
        last = std::max(last, *position);
        if (*position < 2) items[*position] = item;
        ++count;
    }
    // The highest position must be 1. An empty array, one with only item 0 or one with an item 2
    // leaves the pair as it was.
    if (last != 1) return detail::chargeWritten(kWrittenSize);
    // Positions 1 and 1 also give a count of 2, but then items[0] is empty: pair.first keeps its
    // value and the size is charged.
    bool whole = count == 2;
    for (int position = 0; position < 2; ++position) {
        const auto& item = items[position];
        whole = whole && item && item->type() == bson::BSONType::kInt && item->fieldName().size() == 1;
        if (item) readValue(*item, position == 0 ? pair.first : pair.second);
    }
    if (!whole) detail::chargeWritten(kWrittenSize);
}

namespace detail {

// Equal positions count as out of order, and items without a position are skipped: 0, 2, 5
// ascends, but 0, 1, 1 does not.
bool ascends(const bson::BSONElement& array) {
    std::optional<std::uint64_t> previous;
    for (const bson::BSONElement& item : array.Obj()) {
        const auto position = item.index();
        if (!position) continue;
        if (previous && *position <= *previous) return false;
        previous = position;
    }
    return true;
}

std::vector<bson::ArrayItem> sortedItems(const bson::BSONElement& array) {
    chargeMemory(itemCount(array) * sizeof(bson::ArrayItem));  // What Array() allocates.
    return array.Array();
}

std::size_t itemCount(const bson::BSONElement& array) { return static_cast<std::size_t>(array.Obj().nFields()); }

// Each pass adds the names of one digit count. For 12 items: 24, then 1 * 10 for "0" to "9", then
// 2 * 2 for "10" and "11", 38 in all.
std::size_t arrayNamesSize(std::size_t items) {
    std::size_t size = 2 * items;  // A type and a terminator each.
    for (std::size_t digits = 1, first = 0, beyond = 10; first < items; ++digits, first = beyond, beyond *= 10) {
        size += digits * (std::min(items, beyond) - first);
    }
    return size;
}

}  // namespace detail
}  // namespace qxservice
