#include <qxservice/framework/schema.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace qxservice {
namespace {

constexpr int kFieldIdsPerType = 100;

}  // namespace

FieldRow& FieldRow::label(const char* text) { return labels({text}); }

FieldRow& FieldRow::labels(std::initializer_list<const char*> texts) {
    labels_ = texts;
    return *this;
}

FieldRow& FieldRow::mask(unsigned bits) {
    field_.mask = bits;
    return *this;
}

FieldRow& FieldRow::flags(unsigned bits) {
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

void SchemaBuilder::setBase(const StructDes* base, const std::type_info& baseType) {
    if (!base) {
        throw std::logic_error(className(*prototype_) + " cannot be registered before its base " +
                               qualifiedName(baseType) + ": call regist_BaseRecords() first");
    }
    base_ = base;
}

FieldRow& SchemaBuilder::addRow(int number, const char* name, const void* member, void (*describeType)(FieldDes&)) {
    FieldRow& row = rows_.emplace_back();
    row.field_.id = typeId_ * kFieldIdsPerType + number;
    row.field_.name = name;
    row.field_.offset = offsetOf(member);
    row.field_.mask = defaultMask_;
    describeType(row.field_);
    return row;
}

void SchemaBuilder::markKey(std::initializer_list<const void*> members) {
    auto row = rows_.begin();
    for (const void* const member : members) {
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
    return static_cast<int>(static_cast<const char*>(member) - reinterpret_cast<const char*>(prototype_.get()));
}

StructDes* SchemaBuilder::finish(TypeManager::CreateFunction create) {
    auto schema = std::make_unique<StructDes>(typeId_, base_ ? base_->typeId : kNoTypeId, prototype_.get());
    for (const FieldRow& row : rows_) {
        const FieldDes& field = row.field_;
        schema->insertField(field.id, field.typeCode, static_cast<int>(row.labels_.size()), row.labels_.data(),
                            field.tagA, field.tagB, field.nestedTypeId, field.mask, field.typeText.c_str(), field.flags,
                            &field.constantMap, field.name, field.parser, field.offset, field.tagC, field.deleteFlag);
    }
    if (base_) schema->insertFields(base_->fields);
    schema->recordSize_ = recordSize_;
    TypeManager::instance()->registerType(schema.get(), create);

    // Both now live until the process ends.
    prototype_.release();
    return schema.release();
}

}  // namespace qxservice
