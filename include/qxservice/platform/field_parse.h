#pragma once

#include <qxservice/export.h>

namespace bson {
class BSONElement;
class BSONObjBuilder;
}  // namespace bson

namespace qxservice {

class IData;
struct FieldDes;

/// Handles the fields of one declared type, finding each in its record by the descriptor's offset.
///
/// A parser has no state, serves any number of threads and is never destroyed. The order of the operations is part of
/// the interface.
class QX_PLATFORM_API IFieldParse {
public:
    /// An EOO element changes nothing.
    virtual void readBson(IData* record, const bson::BSONElement& element, const FieldDes* field) const = 0;

    /// Appends the field in the named form.
    virtual void appendBson(bson::BSONObjBuilder& builder, const IData* record, const FieldDes* field) const = 0;

    /// Appends the field in the compact form under `index`, unless it is equal in `reference` (which may be null) and
    /// not forced. A negative index throws std::out_of_range.
    virtual void appendBsonByIndex(bson::BSONObjBuilder& builder, const IData* record, bool force,
                                   const IData* reference, const FieldDes* field, int index) const = 0;

    /// The cheap test behind the compact form. Pointers are equal only if they are the same, and vectors, maps and
    /// sets only if both are empty. False if a record is null or the two differ in type.
    virtual bool isFieldEqual(const IData* a, const IData* b, const FieldDes* field) const = 0;

    /// True only for a 64-bit integer that is not set.
    virtual bool isFieldInvalid(const IData* record, int& detail, const FieldDes* field) const = 0;

    virtual void copyField(IData* target, const IData* source, const FieldDes* field) const = 0;

    /// The test behind IData::isEqual(): the two records' fields hold equal values, compared all the way down through
    /// containers and pointers. Both records are of the field's type.
    virtual bool isValueEqual(const IData* a, const IData* b, const FieldDes* field) const = 0;

protected:
    IFieldParse() = default;
    ~IFieldParse() = default;
};

}  // namespace qxservice
