/*
 * Builds the schema of a record type and hands it to TypeManager. addRow() describes one field,
 * measuring its offset in a prototype record, and returns a row whose setters can be chained.
 * markKey() then flags rows that already exist, and finish() copies the rows and the base's fields
 * into a StructDes. A base must therefore be registered before the types derived from it.
 */
#include <qxservice/framework/schema.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace qxservice {
namespace {

// Field 3 of type 13902 gets the id 1390203. A number of 100 or more would run into the ids of the
// next type.
constexpr int kFieldIdsPerType = 100;

/// The registration function of each module, with the first and the last type id of each range that it registers.
constexpr struct {
    int first;
    int last;
    const char* function;
} kRegistrations[] = {
    {504, 754, "regist_BaseRecords"},           {866, 866, "regist_RecordsPlus2"},
    {2401, 2413, "regist_LzrPbCommon"},         {2701, 2768, "regist_StockOptionCommon"},
    {4741, 4741, "regist_BaseRecords"},         {7101, 7160, "regist_ClientTraderCommon"},
    {9001, 9060, "regist_RecordsPlus2"},        {12201, 12437, "regist_ItsmStructs"},
    {13901, 13918, "regist_CreditStructs"},     {14500, 14524, "regist_MonitorStructs"},
    {16385, 16385, "regist_ItsmStructs"},       {22902, 22906, "regist_InterBankCommon"},
    {23401, 23574, "regist_RiskControlCommon"}, {30001, 30018, "regist_BaseRecords"},
};

/// What insertField takes for a field without labels.
const char* const kNoLabels[] = {""};

}  // namespace

namespace detail {

// Both ends of a range belong to it: 13918 gives "regist_CreditStructs", while 13919 is in no
// range and gives null, upon which setBase() leaves the hint out of its message.
const char* registrationOf(int typeId) {
    for (const auto& [first, last, function] : kRegistrations) {
        if (first <= typeId && typeId <= last) return function;
    }
    return nullptr;
}

}  // namespace detail

FieldRow& FieldRow::label(const char* text) { return labels({text}); }

FieldRow& FieldRow::labels(std::initializer_list<const char*> texts) {
    // Replaces earlier labels and keeps only the pointers, so the texts must live until finish()
    // has passed them on.
    labels_ = texts;
    return *this;
}

FieldRow& FieldRow::mask(unsigned bits) {
    field_.mask = bits;
    return *this;
}

FieldRow& FieldRow::flags(unsigned bits) {
    // Assigns rather than adds, so a call after markKey() would clear the field's kKeyFlag.
    field_.flags = bits;
    return *this;
}

FieldRow& FieldRow::tagA(char value) {
    field_.tagA = value;
    return *this;
}

FieldRow& FieldRow::tagB(int value) {
    field_.tagB = value;
    return *this;
}

FieldRow& FieldRow::tagC(char value) {
    field_.tagC = value;
    return *this;
}

FieldRow& FieldRow::constantMap(ConstantMap map) {
    field_.constantMap = std::move(map);
    return *this;
}

FieldRow& FieldRow::typeCode(EZQ_DATA_TYPE code) {
    field_.typeCode = code;
    return *this;
}

SchemaBuilder::SchemaBuilder(const int& typeId, const IData* prototype) : typeId_(typeId), prototype_(prototype) {}

SchemaBuilder::~SchemaBuilder() = default;

void SchemaBuilder::setBase(const StructDes* base, const std::type_info& baseType, int baseTypeId) {
    // Null means that the base has not published its schema yet. Going on would leave the derived
    // type without the inherited fields.
    if (!base) {
        std::string message =
            className(*prototype_) + " cannot be registered before its base " + qualifiedName(baseType);
        if (const char* const registration = detail::registrationOf(baseTypeId)) {
            message += std::string(": call ") + registration + "() first";
        }
        throw std::logic_error(message);
    }
    base_ = base;
}

FieldRow& SchemaBuilder::addRow(int number, const char* name, const void* member, void (*describeType)(FieldDes&)) {
    FieldRow& row = rows_.emplace_back();
    row.field_.id = typeId_ * kFieldIdsPerType + number;
    row.field_.name = name;
    row.field_.offset = offsetOf(member);
    // The default comes first, so that describeType() and then a chained mask() can override it.
    row.field_.mask = defaultMask_;
    describeType(row.field_);
    return row;
}

void SchemaBuilder::markKey(std::initializer_list<const void*> members) {
    auto row = rows_.begin();
    for (const void* const member : members) {
        // The search resumes after the last match instead of starting over. With rows A, B, C the
        // key {A, C} is accepted, but {C, A} throws at A, as do a repeated member and one that has
        // no row here, such as an inherited one.
        row = std::find_if(row, rows_.end(),
                           [&](const FieldRow& each) { return each.field_.offset == offsetOf(member); });
        if (row == rows_.end()) {
            throw std::logic_error("the key of " + className(*prototype_) +
                                   " must list its own fields in the order of their rows");
        }
        row++->field_.flags |= kKeyFlag;
    }
}

int SchemaBuilder::offsetOf(const void* member) const {
    // The member must lie within the prototype itself. The distance counts from its IData part, so
    // it applies to an IData pointer of any record of the same type.
    return static_cast<int>(static_cast<const char*>(member) - reinterpret_cast<const char*>(prototype_.get()));
}

void SchemaBuilder::finish(StructDes*& published, TypeManager::CreateFunction create) {
    auto schema = std::make_unique<StructDes>(typeId_, base_ ? base_->typeId : kNoTypeId, prototype_.get());
    schema->recordSize_ = recordSize_;
    // Set before the fields are inserted and the type is registered, so a failure in either has to
    // undo it.
    published = schema.get();
    try {
        for (const FieldRow& row : rows_) {
            const FieldDes& field = row.field_;
            // A constant map given empty is no map: the schema holds an empty one for both.
            schema->insertField(field.id, field.typeCode, static_cast<int>(row.labels_.size()),
                                row.labels_.empty() ? kNoLabels : row.labels_.data(), field.tagA, field.tagB,
                                field.nestedTypeId, field.mask, field.typeText.c_str(), field.flags,
                                field.constantMap.empty() ? nullptr : &field.constantMap, field.name, field.parser,
                                field.offset, field.tagC, field.deleteFlag);
        }
        // Inherited fields follow the type's own.
        if (base_) schema->insertFields(base_->fields);
        // The last step that can throw. Until it succeeds, the smart pointers keep the schema and
        // the prototype, so that a failure frees them.
        TypeManager::instance()->registerType(schema.get(), create);
    } catch (...) {
        // The schema is deleted as the exception leaves, and published would otherwise dangle.
        // Null also makes setBase() refuse types derived from this one.
        published = nullptr;
        throw;
    }

    // Both now live until the process ends.
    prototype_.release();
    schema.release();
}

}  // namespace qxservice
