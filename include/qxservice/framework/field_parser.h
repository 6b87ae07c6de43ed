#pragma once

#include <qxservice/framework/equality.h>
#include <qxservice/framework/field_io.h>
#include <qxservice/framework/index_names.h>
#include <qxservice/platform/field_parse.h>
#include <qxservice/platform/values.h>

#include <typeinfo>

namespace qxservice {

/// The parser of every field that is declared as a D. V is the type whose codec handles it: int for an enumeration,
/// IData for an embedded record, IDataPtr for a record pointer, and otherwise D itself.
template <class V, class D = V>
class CFieldParse final : public IFieldParse {
public:
    void readBson(IData* record, const bson::BSONElement& element, const FieldDes* field) const override {
        readValue(element, member(record, field));
    }

    void appendBson(bson::BSONObjBuilder& builder, const IData* record, const FieldDes* field) const override {
        if constexpr (detail::Container<D>) {
            appendContainer(builder, field->name, member(record, field));
        } else {
            utils::Codec<V>::instance().appendToBuilder(builder, field->name, detail::stored(member(record, field)));
        }
    }

    void appendBsonByIndex(bson::BSONObjBuilder& builder, const IData* record, bool force, const IData* reference,
                           const FieldDes* field, int index) const override {
        const IndexName name(index);
        if (!force && isFieldEqual(record, reference, field)) return;
        if constexpr (detail::Container<D>) {
            appendContainerV2(builder, name.c_str(), member(record, field));
        } else {
            utils::Codec<V>::instance().appendToBuilderV2(builder, name.c_str(), detail::stored(member(record, field)));
        }
    }

    bool isFieldEqual(const IData* a, const IData* b, const FieldDes* field) const override {
        if (!haveSameType(a, b)) return false;
        if constexpr (detail::Collection<D>) {
            return member(a, field).empty() && member(b, field).empty();
        } else {
            return isEqual<D>(member(a, field), member(b, field));
        }
    }

    bool isFieldInvalid(const IData* record, int& detail, const FieldDes* field) const override {
        if constexpr (std::same_as<D, long long>) {
            return isLessInvalid(member(record, field), detail);
        } else {
            return false;
        }
    }

    void copyField(IData* target, const IData* source, const FieldDes* field) const override {
        if (target != source) member(target, field) = member(source, field);
    }

    bool isValueEqual(const IData* a, const IData* b, const FieldDes* field) const override {
        return detail::isSameValue(member(a, field), member(b, field));
    }

private:
    static D& member(IData* record, const FieldDes* field) {
        return *reinterpret_cast<D*>(reinterpret_cast<char*>(record) + field->offset);
    }

    static const D& member(const IData* record, const FieldDes* field) {
        return *reinterpret_cast<const D*>(reinterpret_cast<const char*>(record) + field->offset);
    }
};

namespace detail {

/// The first parser that any library of the process offered for `type`.
QX_PLATFORM_API IFieldParse* sharedParser(const std::type_info& type, IFieldParse* offer);

}  // namespace detail

/// The process's one parser for the declared type T. Safe on any thread.
template <class T>
CFieldParse<detail::Stored<T>, T>* fieldParser() {
    using Parser = CFieldParse<detail::Stored<T>, T>;
    static constinit Parser own;  // Each shared library has a copy of this.
    static auto* const shared = static_cast<Parser*>(detail::sharedParser(typeid(T), &own));
    return shared;
}

}  // namespace qxservice
