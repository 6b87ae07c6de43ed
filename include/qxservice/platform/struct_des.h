#pragma once

#include <qxservice/export.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace qxservice {

class IData;
class IFieldParse;

/// The kind of a field.
enum class EZQ_DATA_TYPE : int {
    kBool = 1,
    kInt = 2,
    kLongLong = 3,
    kDouble = 4,
    kString = 5,
    kEnum = 6,
    kComposite = 7,  ///< Whatever has no code of its own: records, pointers, documents, maps, sets, other vectors.
    kIntVector = 9,
    kDoubleVector = 11,
    kStringVector = 12,
    kRecordVector = 14,  ///< Records by value or by pointer.
};

enum class FieldDeleteFlag : int { kNone = 0 };

/// Lists of field ids by selector.
using ConstantMap = std::map<int, std::vector<std::vector<int>>>;

/// The base type id of a type that is not derived, and the nested type id of a field that is no record pointer.
inline constexpr int kNoTypeId = -1;

/// The bit of FieldDes::flags that marks a key field.
inline constexpr unsigned kKeyFlag = 0x2000;

/// Describes one field. The three tags, the mask, the constant map and all flags but kKeyFlag are carried for hosts;
/// nothing in this library acts on them.
struct FieldDes {
    int id = 0;  ///< The declaring type's id × 100 + the field's number.
    EZQ_DATA_TYPE typeCode = EZQ_DATA_TYPE::kComposite;
    std::vector<std::string> labels;  ///< For display, in UTF-8.
    char tagA = 1;
    int tagB = 0;
    int nestedTypeId = kNoTypeId;  ///< The pointee's type id, on a field that is a single record pointer.
    unsigned mask = 0;
    std::string typeText;  ///< The declared type, such as "std::vector< qxservice::CAccountInfoPtr >".
    unsigned flags = 0;
    ConstantMap constantMap;
    const char* name = "";  ///< The member's name, which is also its name in BSON.
    IFieldParse* parser = nullptr;
    int offset = 0;  ///< In bytes, from the start of the record.
    char tagC = 0;
    FieldDeleteFlag deleteFlag = FieldDeleteFlag::kNone;
};

/// The schema of one record type. Once registered it never changes and lives until the process ends.
class QX_PLATFORM_API StructDes {
public:
    const int typeId;
    const int baseTypeId;
    const IData* const prototype;  ///< A record with the start values.
    std::vector<FieldDes*> fields;  ///< The type's own fields, then its base's. Only the insert functions add to it.

    StructDes(int type, int baseType, const IData* startValues);
    StructDes(const StructDes&) = delete;
    StructDes& operator=(const StructDes&) = delete;
    ~StructDes();

    /// Adds a field. `name` and `parser` must outlive the schema; the rest is copied, and `constantMap` may be null.
    /// A name or an id that the schema already has throws std::logic_error.
    void insertField(int id, EZQ_DATA_TYPE typeCode, int labelCount, const char* const* labels, char tagA, int tagB,
                     int nestedTypeId, unsigned mask, const char* typeText, unsigned flags,
                     const ConstantMap* constantMap, const char* name, IFieldParse* parser, int offset, char tagC,
                     FieldDeleteFlag deleteFlag);

    /// Adds a base's fields. The descriptors are shared with the base's schema.
    void insertFields(const std::vector<FieldDes*>& baseFields);

    /// The position in `fields` of the field with that name, or fields.size(). A right `guess` saves the lookup.
    std::size_t positionOf(std::string_view name, std::size_t guess = 0) const {
        return guess < names_.size() && names_[guess] == name ? guess : lookUp(name);
    }

    /// The field with that id, or null.
    const FieldDes* findField(int id) const;

    /// What a record of start values writes: bytes in the larger of the two forms, and levels of records, its own
    /// included. Measured on first use, which throws as writing does if a type that it embeds is not registered.
    struct DefaultCost {
        std::size_t bytes;
        int levels;
    };
    DefaultCost defaultCost() const;

    /// The size of the record class, for a type that the schema builder registered; else 0.
    std::size_t recordSize() const { return recordSize_; }

private:
    friend class SchemaBuilder;

    void add(FieldDes* field);
    std::size_t lookUp(std::string_view name) const;
    std::size_t slotOf(std::string_view name) const;

    std::vector<std::unique_ptr<FieldDes>> ownFields_;
    std::vector<std::string_view> names_;  // By position.
    std::vector<std::size_t> slots_;  // A hash table of positions, with open addressing.
    std::size_t recordSize_ = 0;
    mutable std::atomic<std::uint64_t> defaultCost_{0};  // Bytes << 8 | levels, once measured.
};

/// The record's schema. Throws a std::logic_error that names the class if its type is not registered.
QX_PLATFORM_API const StructDes& schemaOf(const IData& record);

/// False if either record is null. Throws as schemaOf() does.
QX_PLATFORM_API bool haveSameType(const IData* a, const IData* b);

/// The name of a class or an enumeration, with its namespace.
QX_PLATFORM_API std::string qualifiedName(const std::type_info& type);

/// The qualified name of the record's own class.
QX_PLATFORM_API std::string className(const IData& record);

}  // namespace qxservice
