#pragma once

#include <qxservice/bson/document.h>
#include <qxservice/export.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace bson {
class BSONObjBuilder;
class StringBuilder;
}  // namespace bson

namespace qxservice {

class IData;
class StructDes;

/// A record of any type.
using IDataPtr = boost::shared_ptr<IData>;

/// The most levels that records nest. An operation that would go deeper throws std::length_error, which is also
/// what ends a cycle of record pointers. No type nests more than a few levels by value; the limit keeps what a
/// document can ask of a thread's stack small (see the README).
inline constexpr int kMaxNesting = 64;

/// The base of every record.
///
/// Reading, writing, comparing and assigning go through the schema. Until the record's type is registered they throw
/// a std::logic_error that names the class.
///
/// A record has no lock: any number of threads may read it, or one may change it.
class QX_PLATFORM_API IData {
public:
    // Hosts call the virtual operations by their slots, so their order is part of the interface.

    virtual ~IData();

    /// Null until the type is registered.
    virtual StructDes* getStructDes() const = 0;

    /// A new record of the same type with the same values. Record pointers share their pointees with the copy.
    virtual IDataPtr copy() const = 0;

    /// Appends the key text. A type without a key appends nothing.
    virtual bson::StringBuilder& toStream(bson::StringBuilder& out) const;

    /// Appends the log text, unescaped. Most types have none.
    virtual bson::StringBuilder& toLogStream(bson::StringBuilder& out) const;

    /// Appends every field under its name, in schema order.
    virtual void appendElementsWithNoTypeIdWithBson(bson::BSONObjBuilder& builder) const;

    /// The named form: the type id under "_t", then every field under its name.
    virtual bson::BSONObj toBsonWithBson() const;

    /// The key hash, continued from `seed`; 0 starts a new one. A type without a key returns the seed.
    virtual unsigned long long getHashKey(unsigned long long seed) const;

    /// The byte offset of the field with that id, or -1 if the type has none.
    virtual int getOffset(int fieldId) const;

    /// True for a record of the same type with the same values, through containers and pointers alike.
    virtual bool isEqual(const IData* other) const;

    /// The compact form: the type id under "_t", then each field under its position in the schema. Given a
    /// `reference` of the same type, fields whose parsers find them unchanged are left out.
    bson::BSONObj toCompactBson(const IData* reference = nullptr) const;

    /// Takes the values that a document of either form holds, in any order. Unknown names are passed over, and a
    /// field keeps its value if its element is missing or does not fit. Damage throws bson::Error, and a document
    /// that asks for more than the read's budget ReadBudgetExceeded (see read_budget.h); the fields read before stay.
    void bsonValueFromObj(bson::BSONObj document);

    /// Copies the fields that both types have, which is all of them unless one type or both are derived.
    /// Throws std::invalid_argument for null and for an unrelated type.
    void assign(const IData* other);

    std::string toLog() const;

    IData& operator=(const IData&) = delete;

protected:
    IData() = default;
    IData(const IData&) = default;
};

}  // namespace qxservice
