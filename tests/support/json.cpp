/*
 * Translates between JSON and BSON through libbson, so that tests can write documents as text and
 * see them when a comparison fails.
 */
#include "support/json.h"

#include <bson/bson.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <stdexcept>

namespace qxservice::test {

bson::BSONObj json(std::string text) {
    // Replaces each apostrophe, so a value cannot contain one.
    std::replace(text.begin(), text.end(), '\'', '"');
    bson_error_t error;
    bson_t parsed;
    if (!bson_init_from_json(&parsed, text.c_str(), -1, &error))
        throw std::invalid_argument(text + ": " + error.message);
    const auto document = bson::BSONObj::fromBytes(reinterpret_cast<const char*>(bson_get_data(&parsed)), parsed.len);
    bson_destroy(&parsed);
    return document;
}

std::ostream& operator<<(std::ostream& out, const Bytes& bytes) {
    // A view of the document's own bytes, which needs no destroying.
    bson_t view;
    bson_init_static(&view, reinterpret_cast<const std::uint8_t*>(bytes.document.objdata()),
                     static_cast<std::size_t>(bytes.document.objsize()));
    // libbson allocates this text, or returns null if it cannot convert the document.
    const std::unique_ptr<char, void (*)(void*)> text(bson_as_canonical_extended_json(&view, nullptr), bson_free);
    return out << (text ? text.get() : "(not showable as JSON)");
}

}  // namespace qxservice::test
