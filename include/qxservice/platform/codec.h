#pragma once

#include <qxservice/bson/builder.h>
#include <qxservice/platform/data.h>
#include <qxservice/platform/error.h>

#include <concepts>
#include <string>

namespace qxservice {

/// The type id that a document gives under "_t" or, failing that, "_typeId": a number of any kind, cut toward zero.
/// INT_MIN if neither is a number within the range of int.
QX_PLATFORM_API int typeIdOf(const bson::BSONObj& document);

}  // namespace qxservice

namespace utils {

/// How a record names its fields in BSON: by name, or by position in the schema.
enum class BsonForm { kNamed, kCompact };

// A type has a codec when it has an encode() and a decode().
//
// decode() returns false, and leaves the value as it was, for an element that does not fit. During a read it then
// charges the read's budget for writing the value that it kept (see read_budget.h). A number fits a numeric
// value of another kind if nothing is lost; otherwise the types must match. An empty pointer is written as null.

template <class T>
concept PlainValue = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, long long> ||
    std::same_as<T, double> || std::same_as<T, std::string> || std::same_as<T, bson::BSONObj>;

template <PlainValue T>
void encode(bson::BSONObjBuilder& builder, const char* name, const T& value, BsonForm) {
    builder.append(name, value);
}

QX_PLATFORM_API void encode(bson::BSONObjBuilder& builder, const char* name, const QXErrorPtr& error, BsonForm);
QX_PLATFORM_API void encode(bson::BSONObjBuilder& builder, const char* name, const qxservice::IData& record,
                            BsonForm form);
QX_PLATFORM_API void encode(bson::BSONObjBuilder& builder, const char* name, const qxservice::IDataPtr& record,
                            BsonForm form);

QX_PLATFORM_API bool decode(const bson::BSONElement& element, bool& value);
QX_PLATFORM_API bool decode(const bson::BSONElement& element, int& value);
QX_PLATFORM_API bool decode(const bson::BSONElement& element, long long& value);
QX_PLATFORM_API bool decode(const bson::BSONElement& element, double& value);
QX_PLATFORM_API bool decode(const bson::BSONElement& element, std::string& text);
QX_PLATFORM_API bool decode(const bson::BSONElement& element, QXErrorPtr& error);

/// Walks the document once for damage, then copies its bytes.
QX_PLATFORM_API bool decode(const bson::BSONElement& element, bson::BSONObj& document);

/// Fills the record in place.
QX_PLATFORM_API bool decode(const bson::BSONElement& element, qxservice::IData& record);

/// Makes a new record of the type that the document names. An unknown type empties the pointer.
QX_PLATFORM_API bool decode(const bson::BSONElement& element, qxservice::IDataPtr& record);

template <class T>
concept HasCodec = requires(const bson::BSONElement& element, T& value) {
    decode(element, value);
};

/// Reads and writes one value of type T. The V2 operations write the compact form.
template <class T>
class Codec {
public:
    static const Codec& instance() {
        static constexpr Codec codec;
        return codec;
    }

    void appendToBuilder(bson::BSONObjBuilder& builder, const char* name, const T& value) const {
        encode(builder, name, value, BsonForm::kNamed);
    }

    void appendToBuilderV2(bson::BSONObjBuilder& builder, const char* name, const T& value) const {
        encode(builder, name, value, BsonForm::kCompact);
    }

    void appendToArrayBuilder(bson::BSONArrayBuilder& array, const T& value) const {
        const auto slot = array.next();
        appendToBuilder(slot.builder, slot.name, value);
    }

    void appendToArrayBuilderV2(bson::BSONArrayBuilder& array, const T& value) const {
        const auto slot = array.next();
        appendToBuilderV2(slot.builder, slot.name, value);
    }

    /// Returns whether the element fitted.
    bool bsonValue(const bson::BSONElement& element, T& value) const { return decode(element, value); }
};

/// Reads a value whose type the document decides.
template <class T, class Declared>
class Codec2;

template <>
class Codec2<qxservice::IDataPtr, qxservice::IDataPtr> : public Codec<qxservice::IDataPtr> {};

}  // namespace utils
