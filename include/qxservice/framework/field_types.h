/*
 * Sorts the C++ types of record fields into kinds at compile time and derives from a type what its
 * schema entry says about it. isFieldType() is the gate: SchemaBuilder::field() asserts it, and
 * describeType() then stores the results of typeCode(), typeText() and nestedTypeId() in the
 * FieldDes. The concepts also pick the branch that logField() takes for a value.
 */
#pragma once

// The types that a field may have, and what a schema says about each.

#include <qxservice/platform/codec.h>
#include <qxservice/platform/struct_des.h>

#include <concepts>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace qxservice::detail {

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
// Matches the bare type only: a const std::vector<int>, or a reference to one, gives false.
// Defaulted arguments such as the allocator fall into the pack.
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIsA<Template<Arguments...>, Template> = true;

// Stored handles an enumeration as an int, so one declared with another underlying type, such as
// char, is turned away.
template <class T>
concept Enum = std::is_enum_v<T> && std::same_as < std::underlying_type_t<T>,
int > ;
template <class T>
concept Record = std::derived_from<T, IData>;
template <class T>
concept RecordPtr = kIsA<T, boost::shared_ptr> && Record<typename T::element_type>;

/// A pointer to something that is no record but has a codec, such as an instrument detail. Only vectors hold these.
template <class T>
concept ValuePtr = kIsA<T, std::shared_ptr> && utils::HasCodec<typename T::element_type>;

template <class T>
concept Vector = kIsA<T, std::vector>;
template <class T>
concept Map = kIsA<T, std::map>;
template <class T>
concept Set = kIsA<T, std::set>;
template <class T>
concept Pair = kIsA<T, std::pair>;
template <class T>
concept Collection = Vector<T> || Map<T> || Set<T>;

/// Whatever is written as a BSON array.
template <class T>
concept Container = Collection<T> || Pair<T>;

template <class T>
concept CollectionKey = std::same_as<T, int> || std::same_as<T, std::string>;

// Recurses through vector items and map values: std::map<int, std::vector<std::string>> passes if
// std::string has a codec, while a map keyed by double fails whatever it holds.
template <class T>
constexpr bool isFieldType() {
    if constexpr (Vector<T>) {
        using Item = typename T::value_type;
        // std::vector<bool> packs its items into bits and has no bool objects to refer to, hence
        // the exclusion. A bool as a map value is not barred.
        return ValuePtr<Item> || (isFieldType<Item>() && !std::same_as<Item, bool>);
    } else if constexpr (Map<T>) {
        return CollectionKey<typename T::key_type> && isFieldType<typename T::mapped_type>();
    } else if constexpr (Set<T>) {
        return CollectionKey<typename T::key_type>;
    } else {
        return Enum<T> || RecordPtr<T> || utils::HasCodec<T> || std::same_as<T, std::pair<int, int>>;
    }
}

/// The type whose codec handles a T.
template <class T>
using Stored = std::conditional_t<Enum<T>, int,
                                  std::conditional_t<Record<T>, IData, std::conditional_t<RecordPtr<T>, IDataPtr, T>>>;

template <class T>
constexpr EZQ_DATA_TYPE typeCode() {
    using Code = EZQ_DATA_TYPE;
    if (std::same_as<T, bool>) return Code::kBool;
    if (std::same_as<T, int>) return Code::kInt;
    if (std::same_as<T, long long>) return Code::kLongLong;
    if (std::same_as<T, double>) return Code::kDouble;
    if (std::same_as<T, std::string>) return Code::kString;
    if (Enum<T>) return Code::kEnum;
    // Must be `if constexpr`, since value_type does not exist for an int or an enumeration.
    // Vectors of other items, such as enumerations or further vectors, fall through to kComposite,
    // as do maps, sets, pairs and single record pointers.
    if constexpr (Vector<T>) {
        using Item = typename T::value_type;
        if (std::same_as<Item, int>) return Code::kIntVector;
        if (std::same_as<Item, double>) return Code::kDoubleVector;
        if (std::same_as<Item, std::string>) return Code::kStringVector;
        if (Record<Item> || RecordPtr<Item> || ValuePtr<Item>) return Code::kRecordVector;
    }
    return Code::kComposite;
}

// Builds the text from the inside out: a map from std::string to std::vector<std::string> gives
// "std::map< std::string, std::vector< std::string > >".
template <class T>
std::string typeText() {
    if constexpr (Vector<T> || Set<T>) {
        return (Vector<T> ? "std::vector< " : "std::set< ") + typeText<typename T::value_type>() + " >";
    } else if constexpr (Map<T>) {
        return "std::map< " + typeText<typename T::key_type>() + ", " + typeText<typename T::mapped_type>() + " >";
    } else if constexpr (kIsA<T, boost::shared_ptr> || ValuePtr<T>) {
        return qualifiedName(typeid(typename T::element_type)) + "Ptr";
    } else if constexpr (Pair<T>) {
        // Fixed text is enough because isFieldType() admits no other pair.
        return "std::pair< int, int >";
    } else if constexpr (std::same_as<T, std::string>) {
        return "std::string";
    } else if constexpr (std::same_as<T, bson::BSONObj>) {
        return "bson::bo";
    } else {
        return qualifiedName(typeid(T));
    }
}

template <class T>
constexpr int nestedTypeId() {
    // IDataPtr can hold any record type, so it names no particular id. Containers are not
    // searched: a vector of record pointers also gives kNoTypeId.
    if constexpr (RecordPtr<T> && !std::same_as<T, IDataPtr>) {
        return T::element_type::kTypeId;
    } else {
        return kNoTypeId;
    }
}

}  // namespace qxservice::detail
