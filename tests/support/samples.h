#pragma once

#include <qxservice/platform.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace qxservice::test {

/// A record of that type in the named form, in which no field at any depth has its start value and no two numbers or
/// texts are alike. It is made from the schema's type texts, without any parser.
bson::BSONObj sampleOf(int typeId);

// Array items with empty names, the smallest that a document can hold.
inline constexpr std::string_view kNullItem{"\x0A", 2};
inline constexpr std::string_view kEmptyDocumentItem{"\x03\0\x05\0\0\0", 7};

/// An array item that is a document holding only a type id.
std::string typedItem(int typeId);

/// {"_t": typeId, field: [item, item …]} with as many items as make it about `size` bytes.
bson::BSONObj longArray(int typeId, const std::string& field, std::string_view item, std::size_t size);

/// {name: {name: ... {}}} with that many levels, the outermost included.
bson::BSONObj nestedDocument(const std::string& name, int levels);

/// Orders in which a sender may give an array's items, each under its own index name.
enum class ArrayOrder {
    kAscending,
    kPairsSwapped,  ///< 1, 0, 3, 2 …: a map's values before their keys.
    kDescending,
    kFirstRepeated,  ///< 0, 0, 1, 2 …: the first item twice, of which the later one counts.
};

/// The document with the items of every array in it, at any depth, in that order. What they hold is the same.
bson::BSONObj reordered(const bson::BSONObj& document, ArrayOrder order);

}  // namespace qxservice::test
