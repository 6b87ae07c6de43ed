#pragma once

// Reads and writes a value of any field type. Single values go to their codecs. A container is one BSON array: a
// vector, a set or a pair as its items, a map as key, value, key, value in ascending order of key.

#include <qxservice/framework/field_types.h>
#include <qxservice/platform/read_budget.h>
#include <qxservice/platform/type_manager.h>

#include <boost/make_shared.hpp>

#include <cstdint>

namespace qxservice {

// A reader leaves a value as it was when the element does not fit, and then charges the read for writing what it kept.
// Each reader that can make records or container items holds the read's budget: see read_budget.h.

template <class T>
void readValue(const bson::BSONElement& element, T& value);

namespace detail {

/// What a key or a set's item writes with its start value: 0, or the empty text.
template <CollectionKey T>
constexpr std::size_t startValueSize() {
    return std::same_as<T, int> ? sizeof(std::int32_t) : sizeof(std::int32_t) + 1;
}

/// What an empty container writes, less its type and name.
inline constexpr std::size_t kEmptyArraySize = 5;

/// Whether the array's index names ascend, so that its items can be taken in the order in which they lie.
QX_PLATFORM_API bool ascends(const bson::BSONElement& array);

/// The array's items as BSONElement::Array() gives them, with the memory that they take charged to the read.
QX_PLATFORM_API std::vector<bson::ArrayItem> sortedItems(const bson::BSONElement& array);

/// How many items the array holds.
QX_PLATFORM_API std::size_t itemCount(const bson::BSONElement& array);

/// What a map or a set reads where its array leaves a gap.
inline constexpr bson::BSONElement kMissingItem;

/// Visits the items of an array in the order of their index names, as BSONElement::Array() gives them. Inline, and
/// with no document of its own, since readers of maps hold its frame at every level of records nested in maps: an
/// array out of order costs no more stack than one in order.
template <class Visit>
[[gnu::always_inline]] inline void forEachByPosition(const bson::BSONElement& array, Visit visit) {
    if (ascends(array)) {
        for (bson::BSONObjIterator item(array); item != bson::BSONObjIterator::End(); ++item) {
            if (const auto position = item->index()) visit(*position, *item);
        }
    } else {
        for (const auto& [position, item] : sortedItems(array)) visit(position, item);
    }
}

/// What the type bytes, names and terminators of so many array items take: 0, 1, 2 …
QX_PLATFORM_API std::size_t arrayNamesSize(std::size_t items);

/// Charges what the items that an array read added to a container write in names beyond what the document held.
inline void chargeArrayNames(std::size_t itemsBefore, std::size_t itemsAfter, std::size_t documentNamesSize) {
    const std::size_t written = arrayNamesSize(itemsAfter) - arrayNamesSize(itemsBefore);
    if (written > documentNamesSize) chargeWritten(written - documentNamesSize);
}

}  // namespace detail

/// A document gives the pointer a new record, so whoever shares the old one sees no change. The record is of the type
/// that the document names if that is a T or derived from one, and else a plain T.
template <class T>
void readRecordPtr(const bson::BSONElement& element, boost::shared_ptr<T>& pointer) {
    if (element.type() != bson::BSONType::kObject) return;
    const detail::ReadScope read(element);
    pointer = boost::dynamic_pointer_cast<T>(detail::createNamedRecord(element));
    if (!pointer) {
        detail::chargeAllocation<T>();
        pointer = boost::make_shared<T>();
    }
    detail::readRecord(*pointer, element);
}

/// An array replaces the vector. Items count in stored order, and one that does not fit leaves a default element.
template <class T>
void readVector(const bson::BSONElement& element, std::vector<T>& vector) {
    if (element.type() != bson::BSONType::kArray) return detail::chargeWritten(detail::kEmptyArraySize);
    const detail::ReadScope read(element);
    const std::size_t count = detail::itemCount(element);
    detail::chargeMemory(count * sizeof(T));
    vector.clear();
    vector.reserve(count);  // Growing would copy records field by field, which costs more than counting them first.
    std::size_t position = 0;
    for (bson::BSONObjIterator item(element); item != bson::BSONObjIterator::End(); ++item) {
        readValue(*item, vector.emplace_back());
        detail::chargeItemName(position++, item->fieldName().size());
    }
}

namespace detail {

/// Where the read of a map's array stands.
template <class Key>
struct MapRead {
    Key key{};
    bool keyIsNew = true;  ///< Saves looking up one long key over and over.
    bool keyIsRead = false;  ///< Else the key is the default, which the document does not hold.
    std::uint64_t expected = 0;  ///< The position after the last item.
    std::size_t documentNamesSize = 0;
};

// The steps of a map's read that nest nothing are out of line: a read of records nested in maps holds the frame of
// readMap() at every level.

/// Adds the value under the key read last, unless the map holds that key or the value was read for it already.
template <class Key, class Value>
[[gnu::noinline]] void addEntry(std::map<Key, Value>& map, MapRead<Key>& read, Value&& value) {
    if (!std::exchange(read.keyIsNew, false)) return;
    if (!map.empty() && !(map.rbegin()->first < read.key) && map.contains(read.key)) return;
    if (!read.keyIsRead) chargeWritten(startValueSize<Key>());
    chargeAllocation<std::pair<const Key, Value>>();
    map.try_emplace(map.end(), read.key, std::move(value));
}

/// Adds the default value for a gap in the array.
template <class Key, class Value>
[[gnu::noinline]] void addMissingEntry(std::map<Key, Value>& map, MapRead<Key>& read) {
    Value value{};
    readValue(kMissingItem, value);
    addEntry(map, read, std::move(value));
}

}  // namespace detail

/// An array adds to the map and never overwrites: a key keeps the first value that it got.
///
/// Items count by their index names, keys at the even ones. A key that is missing or does not fit repeats the one
/// before it, such a value is the default, and a trailing key adds nothing.
template <class Key, class Value>
void readMap(const bson::BSONElement& element, std::map<Key, Value>& map) {
    if (element.type() != bson::BSONType::kArray) return detail::chargeWritten(detail::kEmptyArraySize);
    const detail::ReadScope scope(element);
    const std::size_t entriesBefore = map.size();
    detail::MapRead<Key> read;
    // Inline, so that the read takes one frame here.
    const auto visit = [&](std::uint64_t position, const bson::BSONElement& item) __attribute__((always_inline)) {
        read.documentNamesSize += 2 + item.fieldName().size();
        // However long a gap is, only its first missing value can add an entry.
        const std::uint64_t nextValuePosition = read.expected | 1;
        if (position > nextValuePosition) detail::addMissingEntry(map, read);
        if (position % 2 == 1) {
            Value value{};
            readValue(item, value);
            detail::addEntry(map, read, std::move(value));
        } else if (utils::Codec<Key>::instance().bsonValue(item, read.key)) {
            read.keyIsNew = read.keyIsRead = true;
        }
        read.expected = position + 1;
    };
    detail::forEachByPosition(element, visit);
    detail::chargeArrayNames(2 * entriesBefore, 2 * map.size(), read.documentNamesSize);
}

/// Any element that is present empties the set, and an array then fills it. Items count by their index names; one that
/// is missing or does not fit adds the default value.
template <class T>
void readSet(const bson::BSONElement& element, std::set<T>& set) {
    if (element.eoo()) return;
    set.clear();
    if (element.type() != bson::BSONType::kArray) return detail::chargeWritten(detail::kEmptyArraySize);
    const detail::ReadScope read(element);
    std::size_t documentNamesSize = 0;
    const auto insert = [&](T&& value) {
        if (set.contains(value)) return;
        detail::chargeAllocation<T>();
        set.insert(set.end(), std::move(value));
    };
    std::uint64_t expected = 0;
    detail::forEachByPosition(element, [&](std::uint64_t position, const bson::BSONElement& item) {
        documentNamesSize += 2 + item.fieldName().size();
        if (position != expected) {
            detail::chargeWritten(detail::startValueSize<T>());
            insert(T{});
        }
        T value{};
        readValue(item, value);
        insert(std::move(value));
        expected = position + 1;
    });
    detail::chargeArrayNames(0, set.size(), documentNamesSize);
}

/// Takes only an array of exactly two positions.
QX_PLATFORM_API void readPair(const bson::BSONElement& element, std::pair<int, int>& pair);

template <class T>
void readValue(const bson::BSONElement& element, T& value) {
    if constexpr (detail::Vector<T>) {
        readVector(element, value);
    } else if constexpr (detail::Map<T>) {
        readMap(element, value);
    } else if constexpr (detail::Set<T>) {
        readSet(element, value);
    } else if constexpr (detail::Pair<T>) {
        readPair(element, value);
    } else if constexpr (std::same_as<T, IDataPtr>) {
        utils::Codec2<IDataPtr, IDataPtr>::instance().bsonValue(element, value);
    } else if constexpr (detail::RecordPtr<T>) {
        readRecordPtr(element, value);
    } else if constexpr (detail::ValuePtr<T>) {
        detail::chargeAllocation<typename T::element_type>();
        value = std::make_shared<typename T::element_type>();
        readValue(element, *value);
    } else if constexpr (detail::Enum<T>) {
        if (int number = 0; utils::Codec<int>::instance().bsonValue(element, number)) value = T{number};
    } else {
        utils::Codec<detail::Stored<T>>::instance().bsonValue(element, value);
    }
}

namespace detail {

/// A single value as its codec takes it.
template <class T>
decltype(auto) stored(const T& value) {
    if constexpr (Enum<T>) {
        return static_cast<int>(value);
    } else if constexpr (RecordPtr<T>) {
        // Borrowed, not shared: threads that write records with one pointee must not contend for its count.
        return IDataPtr(IDataPtr(), value.get());
    } else {
        return static_cast<const Stored<T>&>(value);
    }
}

template <utils::BsonForm Form, Container C>
void appendItems(bson::BSONArrayBuilder& array, const C& container);

template <utils::BsonForm Form, class T>
void appendItem(bson::BSONArrayBuilder& array, const T& item) {
    if constexpr (Container<T>) {
        auto nested = array.subarrayStart();
        appendItems<Form>(nested, item);
    } else if constexpr (ValuePtr<T>) {
        if (item) appendItem<Form>(array, *item);  // Unlike an empty record pointer, an empty one leaves no trace.
    } else if constexpr (Form == utils::BsonForm::kNamed) {
        utils::Codec<Stored<T>>::instance().appendToArrayBuilder(array, stored(item));
    } else {
        utils::Codec<Stored<T>>::instance().appendToArrayBuilderV2(array, stored(item));
    }
}

template <utils::BsonForm Form, Container C>
void appendItems(bson::BSONArrayBuilder& array, const C& container) {
    if constexpr (Pair<C>) {
        appendItem<Form>(array, container.first);
        appendItem<Form>(array, container.second);
    } else if constexpr (Map<C>) {
        for (const auto& entry : container) appendItems<Form>(array, entry);
    } else {
        for (const auto& item : container) appendItem<Form>(array, item);
    }
}

}  // namespace detail

template <detail::Container C>
void appendContainer(bson::BSONObjBuilder& builder, const char* name, const C& container) {
    auto array = builder.subarrayStart(name);
    detail::appendItems<utils::BsonForm::kNamed>(array, container);
}

/// As appendContainer(), with the records inside in the compact form.
template <detail::Container C>
void appendContainerV2(bson::BSONObjBuilder& builder, const char* name, const C& container) {
    auto array = builder.subarrayStart(name);
    detail::appendItems<utils::BsonForm::kCompact>(array, container);
}

}  // namespace qxservice
