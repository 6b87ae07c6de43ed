/*
 * Makes the documents that the tests feed to the records. Samples are written as JSON by walking
 * the registered schemas, with a running number that keeps the values distinct. Long arrays and
 * deep nestings are put together byte by byte, with their lengths worked out beforehand.
 * Reordering walks an existing document with libbson and copies it item by item.
 */
#include "support/samples.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <bson/bson.h>

#include "support/json.h"

namespace qxservice::test {
namespace {

/// What stands between the outermost "< " and " >".
std::string_view argumentsOf(std::string_view type) {
    // The type texts have a space inside each bracket: "std::vector< int >" has '<' at 11, so the
    // result starts at 13, is 18 - 13 - 2 = 3 long and reads "int".
    const std::size_t start = type.find('<') + 2;
    return type.substr(start, type.size() - start - 2);
}

std::string array(const std::string& items) { return "[" + items + "]"; }

// record() and value() call each other down through nested types. This ends only because no schema
// leads back to itself.
class SampleWriter {
public:
    // Fields give their types as text, so the schemas are indexed by class name here and not by
    // id.
    SampleWriter() {
        for (const int typeId : TypeManager::instance()->typeIds()) {
            const StructDes* const schema = TypeManager::instance()->find(typeId);
            schemas_[className(*schema->prototype)] = schema;
        }
    }

    std::string record(const StructDes& schema) {
        std::string text = "{'_t': " + std::to_string(schema.typeId);
        const bson::BSONObj startValues = schema.prototype->toBsonWithBson();
        for (const FieldDes* const field : schema.fields) {
            // A bool that starts as true must be written as false, or the sample would hold its
            // start value.
            const bool startsTrue = field->typeText == "bool" && startValues[field->name].Bool();
            text += std::string(", '") + field->name + "': " + (startsTrue ? "false" : value(field->typeText));
        }
        return text + "}";
    }

private:
    // The order of the tests matters: std::string must come before the general std:: case, and the
    // special pointers before the one that strips "Ptr".
    std::string value(std::string_view type) {
        const std::string number = std::to_string(++serial_);
        if (type == "bool") return "true";
        if (type == "int" || type.starts_with("qxservice::E")) return number;
        // Six more digits take the number past int32, so it is parsed as an int64.
        if (type == "long long") return number + "000000";
        if (type == "double") return number + ".5";
        if (type == "std::string") return "'value " + number + "'";
        if (type == "bson::bo") return "{'items': [" + number + "]}";
        if (type == "utils::QXErrorPtr") return "{'m_nErrorID': " + number + ", 'm_strErrorMsg': 'failed'}";
        if (type == "qxservice::CInstrumentDetailPtr") {
            return "{'m_strExchangeID': 'SH', 'm_strInstrumentID': '510050', 'm_strInstrumentName': 'ETF', "
                   "'m_dPriceTick': 0.5, 'm_nVolumeMultiple': " +
                   number + "}";
        }
        if (type == "qxservice::IDataPtr") return value("qxservice::CAccountDetail");
        // A pair is an array of its two parts. Other std:: types get two entries, which for a map
        // means key, value, key, value.
        if (type.starts_with("std::pair")) return array(entry(argumentsOf(type)));
        if (type.starts_with("std::")) {
            // Kept in a statement of its own, because the operands of + may be evaluated in either
            // order and the first entry must get the lower numbers.
            const std::string first = entry(argumentsOf(type));
            return array(first + ", " + entry(argumentsOf(type)));
        }
        if (type.ends_with("Ptr")) type.remove_suffix(3);
        // Throws if the type text names no registered class.
        return record(*schemas_.at(std::string(type)));
    }

    /// One item for "T", and two for "K, V".
    std::string entry(std::string_view arguments) {
        const std::size_t comma = arguments.find(',');
        // Splits only at a comma that comes before any '<'. "int, std::pair< int, int >" splits at
        // 3, while "std::pair< int, int >" has its comma at 14, behind the '<' at 9, and stays
        // whole.
        if (comma >= arguments.find('<')) return value(arguments);
        const std::string key = value(arguments.substr(0, comma));
        return key + ", " + value(arguments.substr(comma + 2));
    }

    std::map<std::string, const StructDes*> schemas_;
    int serial_ = 100'000;  // Six digits throughout, so that the texts ascend as map keys must.
};

// Declared ahead because it and appendItem call each other.
void appendReordered(bson_t& out, const bson_t& in, bool isArray, ArrayOrder order);

void appendItem(bson_t& out, bson_iter_t& item, ArrayOrder order) {
    const char* const name = bson_iter_key(&item);
    const bool isArray = BSON_ITER_HOLDS_ARRAY(&item);
    if (!isArray && !BSON_ITER_HOLDS_DOCUMENT(&item)) {
        bson_append_value(&out, name, -1, bson_iter_value(&item));
        return;
    }
    std::uint32_t size = 0;
    const std::uint8_t* bytes = nullptr;
    if (isArray) {
        bson_iter_array(&item, &size, &bytes);
    } else {
        bson_iter_document(&item, &size, &bytes);
    }
    bson_t nested;
    bson_init_static(&nested, bytes, size);
    // Written in place inside out, which must not be appended to again until the child has been
    // ended.
    bson_t child;
    if (isArray) {
        bson_append_array_begin(&out, name, -1, &child);
        appendReordered(child, nested, true, order);
        bson_append_array_end(&out, &child);
    } else {
        bson_append_document_begin(&out, name, -1, &child);
        appendReordered(child, nested, false, order);
        bson_append_document_end(&out, &child);
    }
}

// Notes where each item starts, rearranges those notes and then copies the items in the new order.
// Each item keeps its own index name, so what changes is the sequence of the bytes and not the
// meaning.
void appendReordered(bson_t& out, const bson_t& in, bool isArray, ArrayOrder order) {
    struct Place {
        std::uint32_t offset;
        std::uint32_t nameSize;
    };
    std::vector<Place> places;
    bson_iter_t item;
    bson_iter_init(&item, &in);
    while (bson_iter_next(&item)) places.push_back({bson_iter_offset(&item), bson_iter_key_len(&item)});
    if (isArray && order == ArrayOrder::kPairsSwapped) {
        // With an odd number of items the last one stays where it is.
        for (std::size_t place = 0; place + 1 < places.size(); place += 2) std::swap(places[place], places[place + 1]);
    } else if (isArray && order == ArrayOrder::kDescending) {
        std::reverse(places.begin(), places.end());
    } else if (isArray && order == ArrayOrder::kFirstRepeated && places.size() > 1) {
        // Items 0, 1, 2 become 0, 0, 1, 2, with the name 0 given twice.
        places.insert(places.begin(), places.front());
    }
    for (const Place& place : places) {
        // The iterator needs the name's length to find the value behind it.
        bson_iter_init_from_data_at_offset(&item, bson_get_data(&in), in.len, place.offset, place.nameSize);
        appendItem(out, item, order);
    }
}

}  // namespace

// The type must be registered. A new writer starts its numbers afresh, so the same id gives the
// same sample each time.
bson::BSONObj sampleOf(int typeId) { return json(SampleWriter().record(*TypeManager::instance()->find(typeId))); }

std::string typedItem(int typeId) {
    bson::BSONObjBuilder builder;
    builder.append("_t", typeId);
    const bson::BSONObj document = builder.obj();
    // The element type of a document, then the end of an empty name, then the document itself.
    return std::string("\x03", 2) + std::string(document.objdata(), static_cast<std::size_t>(document.objsize()));
}

bson::BSONObj longArray(int typeId, const std::string& field, std::string_view item, std::size_t size) {
    const auto appendLength = [](std::string& bytes, std::size_t length) {
        const auto value = static_cast<std::int32_t>(length);
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    std::string head;
    // Holds the place of the total length, which is filled in once the size is known.
    appendLength(head, 0);
    head += std::string("\x10_t\0", 4);
    appendLength(head, static_cast<std::size_t>(typeId));
    head += '\x04' + field + '\0';
    constexpr std::size_t kFrame = 4 + 1 + 1;  // The array's length and terminator, and the document's terminator.
    // With a one-letter field the head has 15 bytes. For a size of 100 and items of 2 bytes that
    // leaves (100 - 21) / 2 = 39 items and 99 bytes in all. A size too small for the frame gives
    // an empty array.
    const std::size_t items = (size - std::min(size, head.size() + kFrame)) / item.size();

    std::string bytes = head;
    // An array's length counts its own four bytes and its terminator.
    appendLength(bytes, 4 + items * item.size() + 1);
    for (std::size_t count = 0; count < items; ++count) bytes += item;
    bytes += std::string("\0\0", 2);
    const auto total = static_cast<std::int32_t>(bytes.size());
    std::memcpy(bytes.data(), &total, sizeof total);
    return bson::BSONObj::fromBytes(bytes.data(), bytes.size());
}

bson::BSONObj reordered(const bson::BSONObj& document, ArrayOrder order) {
    bson_t in;
    bson_init_static(&in, reinterpret_cast<const std::uint8_t*>(document.objdata()),
                     static_cast<std::size_t>(document.objsize()));
    bson_t out;
    bson_init(&out);
    // The outermost level is a document, so its fields keep their order.
    appendReordered(out, in, false, order);
    const auto result = bson::BSONObj::fromBytes(reinterpret_cast<const char*>(bson_get_data(&out)), out.len);
    bson_destroy(&out);
    return result;
}

bson::BSONObj nestedDocument(const std::string& name, int levelCount) {
    const auto levels = static_cast<std::size_t>(levelCount);
    // The element type of a document, followed by the name and its end.
    const std::string elementHead = '\3' + name + '\0';
    std::string bytes;
    for (std::size_t below = levels; below-- > 0;) {
        // An empty document takes 5 bytes, and each level around it adds 5 more and the element
        // head. Three levels named "a" have sizes 21, 13 and 5.
        const auto size = static_cast<std::int32_t>(5 + below * (5 + elementHead.size()));
        bytes.append(reinterpret_cast<const char*>(&size), sizeof size);
        if (below > 0) bytes += elementHead;
    }
    // The terminators of all the levels come together at the end, since nothing follows an inner
    // document.
    bytes.append(levels, '\0');
    return bson::BSONObj::fromBytes(bytes.data(), bytes.size());
}

}  // namespace qxservice::test
