#pragma once

// Defines a record type, in a source file. The schema has one row for each member, in the order of declaration:
//
//     QX_SCHEMA(CPriceAlert) {
//         schema.defaultMask(0);
//         QX_FIELD(1, m_strInstrumentID).label("证券代码");
//         QX_FIELD(2, m_dPrice).label("价格").tagA(3);
//     }
//
// A row gives the field's number and what is unusual about it. All else follows from the member and the key list.

#include <qxservice/framework/field_parser.h>
#include <qxservice/framework/record.h>

#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

namespace qxservice {

/// Sets the values of one field that do not follow from its member. FieldDes describes them.
class QX_PLATFORM_API FieldRow {
public:
    FieldRow& label(const char* text);
    FieldRow& labels(std::initializer_list<const char*> texts);
    FieldRow& mask(unsigned bits);

    /// The flags other than kKeyFlag.
    FieldRow& flags(unsigned bits);

    FieldRow& tagA(char value);
    FieldRow& tagB(int value);
    FieldRow& tagC(char value);
    FieldRow& constantMap(ConstantMap map);

    /// Overrides the code that follows from the member's type. The parser stays the same.
    FieldRow& typeCode(EZQ_DATA_TYPE code);

private:
    friend class SchemaBuilder;

    FieldDes field_;
    std::vector<const char*> labels_;
};

namespace detail {

/// Every record type befriends a nearestBase() that takes its descendants but not itself. Overload resolution picks
/// the closest of those that a T inherits, or else this one.
IData* nearestBase(IData*, const void*);

/// The record type that T derives from directly, or IData.
template <class T>
using BaseRecord = std::remove_pointer_t<decltype(nearestBase(std::declval<T*>(), std::declval<T*>()))>;

/// The library function that registers the type with this id, or null if none does.
QX_PLATFORM_API const char* registrationOf(int typeId);

template <class T>
void describeType(FieldDes& field) {
    field.typeCode = typeCode<T>();
    field.typeText = typeText<T>();
    field.nestedTypeId = nestedTypeId<T>();
    field.parser = fieldParser<T>();
}

}  // namespace detail

/// Collects the rows of one record type and registers its schema.
class QX_PLATFORM_API SchemaBuilder {
public:
    /// The mask of the rows that follow and give none. Without this call it is 0x7FE.
    void defaultMask(unsigned bits) { defaultMask_ = bits; }

    /// Adds the row of one of the prototype's members. The reference is valid until the next row.
    template <class T>
    FieldRow& field(int number, const char* name, const T& member) {
        constexpr bool kSupported = detail::isFieldType<T>();
        static_assert(kSupported, "a record field cannot have this type: see isFieldType() for those it can have");
        return addRow(number, name, &member, detail::describeType<std::conditional_t<kSupported, T, int>>);
    }

    /// Builds the schema of T, makes it T::s_desc and registers it. If that throws, nothing of it stays and T::s_desc
    /// is null again.
    template <class T>
    static void registerType(TypeManager::CreateFunction create) {
        SchemaBuilder builder(T::kTypeId, new T);
        builder.recordSize_ = sizeof(T);
        using Base = detail::BaseRecord<T>;
        if constexpr (!std::is_same_v<Base, IData>) builder.setBase(Base::s_desc, typeid(Base), Base::kTypeId);
        const T& prototype = static_cast<const T&>(*builder.prototype_);
        prototype.describe(builder);
        prototype.visitKey([&](const auto&... members) { builder.markKey({&members...}); });
        builder.finish(T::s_desc, create);
    }

private:
    /// Takes ownership of the prototype. The id is a reference because MinGW exports kTypeId from a DLL only if the
    /// DLL takes its address, and a host that binds a reference to it needs that export.
    SchemaBuilder(const int& typeId, const IData* prototype);
    ~SchemaBuilder();

    void setBase(const StructDes* base, const std::type_info& baseType, int baseTypeId);
    FieldRow& addRow(int number, const char* name, const void* member, void (*describeType)(FieldDes&));
    void markKey(std::initializer_list<const void*> members);
    int offsetOf(const void* member) const;
    void finish(StructDes*& published, TypeManager::CreateFunction create);

    int typeId_;
    std::unique_ptr<const IData> prototype_;
    const StructDes* base_ = nullptr;
    unsigned defaultMask_ = 0x7FE;
    std::size_t recordSize_ = 0;
    std::vector<FieldRow> rows_;
};

}  // namespace qxservice

/// Defines what QX_RECORD declared, and opens the function that lists the rows to `schema`.
#define QX_SCHEMA(Class)                                                                  \
    ::qxservice::StructDes* Class::s_desc = nullptr;                                      \
    Class::Class() = default;                                                             \
    Class::Class(const Class&) = default;                                                 \
    Class::~Class() = default;                                                            \
    Class& Class::operator=(const Class& other) {                                         \
        assign(&other);                                                                   \
        return *this;                                                                     \
    }                                                                                     \
    bool Class::operator==(const Class& other) const { return isEqual(&other); }          \
    ::qxservice::StructDes* Class::getStructDes() const { return s_desc; }                \
    ::qxservice::IDataPtr Class::copy() const {                                           \
        return ::qxservice::IDataPtr(static_cast<::qxservice::IData*>(new Class(*this))); \
    }                                                                                     \
    void Class::describe([[maybe_unused]] ::qxservice::SchemaBuilder& schema) const

/// One row. The field's id is the type id × 100 + `number`; peers know it, so a number is never changed or reused.
#define QX_FIELD(number, member) schema.field(number, #member, this->member)
