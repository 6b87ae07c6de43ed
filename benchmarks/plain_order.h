/*
 * Expands one field list into a struct, a writer and a reader, so that the three agree on names,
 * types and order. write() puts _t first and then the fields as listed; read() passes over the
 * first element and takes the rest by position, so it suits only documents laid out in that way.
 * The append() and take() overloads choose the libbson call from the C++ type of the field.
 */
#pragma once

// The yardstick: StockOptionQueryOrderResp as one would write it by hand on libbson, for this one type only.

#include <bson/bson.h>

#include <cfloat>
#include <climits>
#include <cstdint>
#include <string>

// clang-format off
#define PLAIN_ORDER_FIELDS(FIELD) \
    FIELD(bool, success, false) \
    FIELD(std::string, error, ) \
    FIELD(std::string, positionStr, ) \
    FIELD(std::string, orderRef, ) \
    FIELD(std::string, entrustNo, ) \
    FIELD(std::string, exchangeType, ) \
    FIELD(std::string, contractCode, ) \
    FIELD(std::string, contractName, ) \
    FIELD(std::string, contractAccount, ) \
    FIELD(std::string, entrustBS, ) \
    FIELD(std::string, entrustBSName, ) \
    FIELD(std::string, entrustType, ) \
    FIELD(std::string, entrustTypeName, ) \
    FIELD(std::string, openFlag, ) \
    FIELD(std::string, coveredFlag, ) \
    FIELD(double, entrustPrice, DBL_MAX) \
    FIELD(int, entrustAmount, INT_MAX) \
    FIELD(int, bizAmount, INT_MAX) \
    FIELD(int, cancelAmount, INT_MAX) \
    FIELD(double, bizPrice, DBL_MAX) \
    FIELD(double, bizBalance, DBL_MAX) \
    FIELD(int, entrustDate, INT_MAX) \
    FIELD(int, entrustTime, INT_MAX) \
    FIELD(std::string, cancelFlag, "0") \
    FIELD(std::string, undlCode, ) \
    FIELD(std::string, undlName, ) \
    FIELD(std::string, entrustProp, "0") \
    FIELD(std::string, entrustPropName, ) \
    FIELD(std::string, entrustStatus, ) \
    FIELD(std::string, entrustStatusName, ) \
    FIELD(std::string, cancelInfo, ) \
    FIELD(double, tradeAmount, -1.0) \
    FIELD(std::string, combID, ) \
    FIELD(std::string, orderNo, )
// clang-format on

namespace plain {

struct Order {
// An empty start gives name{}, so a text begins empty, while entrustPrice becomes double
// entrustPrice{DBL_MAX}.
#define DECLARE(Type, name, start) Type name{start};
    PLAIN_ORDER_FIELDS(DECLARE)
#undef DECLARE

    Order() {}  // Not defaulted, or make_shared would zero the whole struct first.
};

inline void append(bson_t* out, const char* name, int nameSize, bool value) {
    bson_append_bool(out, name, nameSize, value);
}
inline void append(bson_t* out, const char* name, int nameSize, int value) {
    bson_append_int32(out, name, nameSize, value);
}
inline void append(bson_t* out, const char* name, int nameSize, double value) {
    bson_append_double(out, name, nameSize, value);
}
inline void append(bson_t* out, const char* name, int nameSize, const std::string& value) {
    // The length is passed along, so libbson need not search for the end of the text.
    bson_append_utf8(out, name, nameSize, value.data(), static_cast<int>(value.size()));
}

inline void write(const Order& order, bson_t* out) {
    // Has to equal what the record itself writes first, or checkYardstick() throws.
    bson_append_int32(out, "_t", 2, 2709);
// #name ends in a zero that sizeof counts, hence the - 1: success gives 8 - 1 = 7, known at
// compile time.
#define APPEND(Type, name, start) append(out, #name, sizeof #name - 1, order.name);
    PLAIN_ORDER_FIELDS(APPEND)
#undef APPEND
}

// On an element of another type libbson's getters answer false or 0, and these three overloads
// store that.
inline void take(const bson_iter_t* item, bool& value) { value = bson_iter_bool(item); }
inline void take(const bson_iter_t* item, int& value) { value = bson_iter_int32(item); }
inline void take(const bson_iter_t* item, double& value) { value = bson_iter_double(item); }
inline void take(const bson_iter_t* item, std::string& value) {
    std::uint32_t size = 0;
    // The pointer is null if the element is no text, and value then keeps what it had.
    if (const char* const text = bson_iter_utf8(item, &size)) value.assign(text, size);
}

/// Relies on the order of the fields, and never looks at a name.
inline void read(Order& order, const char* bytes, std::size_t size) {
    bson_iter_t item;
    // Steps onto _t, which the first TAKE then leaves behind.
    if (!bson_iter_init_from_data(&item, reinterpret_cast<const std::uint8_t*>(bytes), size) || !bson_iter_next(&item))
        return;
// A document that ends early leaves the remaining fields as they were.
#define TAKE(Type, name, start)         \
    if (!bson_iter_next(&item)) return; \
    take(&item, order.name);
    PLAIN_ORDER_FIELDS(TAKE)
#undef TAKE
}

}  // namespace plain
