#include <qxservice/platform/data.h>
#include <qxservice/platform/struct_des.h>

#include <boost/core/demangle.hpp>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>

namespace qxservice {
namespace {

constexpr std::size_t kFreeSlot = SIZE_MAX;

/// Looks at the length and three bytes only. That tells the names of one schema apart well enough, and hashing them
/// whole would be most of the cost of a lookup.
std::size_t hashOf(std::string_view name) {
    if (name.empty()) return 0;
    const std::size_t size = name.size();
    std::size_t hash = size;
    for (const char byte : {name[size / 3], name[2 * size / 3], name.back()}) {
        hash = 31 * hash + static_cast<unsigned char>(byte);
    }
    return hash;
}

}  // namespace

StructDes::StructDes(int type, int baseType, const IData* startValues)
    : typeId(type), baseTypeId(baseType), prototype(startValues), slots_(1, kFreeSlot) {}

StructDes::~StructDes() = default;

void StructDes::insertField(int id, EZQ_DATA_TYPE typeCode, int labelCount, const char* const* labels, char tagA,
                            int tagB, int nestedTypeId, unsigned mask, const char* typeText, unsigned flags,
                            const ConstantMap* constantMap, const char* name, IFieldParse* parser, int offset,
                            char tagC, FieldDeleteFlag deleteFlag) {
    ownFields_.push_back(std::make_unique<FieldDes>(FieldDes{
        .id = id,
        .typeCode = typeCode,
        .labels = {labels, labels + labelCount},
        .tagA = tagA,
        .tagB = tagB,
        .nestedTypeId = nestedTypeId,
        .mask = mask,
        .typeText = typeText,
        .flags = flags,
        .constantMap = constantMap ? *constantMap : ConstantMap(),
        .name = name,
        .parser = parser,
        .offset = offset,
        .tagC = tagC,
        .deleteFlag = deleteFlag,
    }));
    add(ownFields_.back().get());
}

void StructDes::insertFields(const std::vector<FieldDes*>& baseFields) {
    for (FieldDes* const field : baseFields) add(field);
}

const FieldDes* StructDes::findField(int id) const {
    const auto found = std::find_if(fields.begin(), fields.end(), [id](const auto* field) { return field->id == id; });
    return found == fields.end() ? nullptr : *found;
}

void StructDes::add(FieldDes* field) {
    if (findField(field->id) || lookUp(field->name) != fields.size()) {
        throw std::logic_error("field " + std::to_string(field->id) + " (" + field->name +
                               ") repeats an id or a name of type " + std::to_string(typeId));
    }
    names_.emplace_back(field->name);
    fields.push_back(field);

    // The table stays at most a quarter full, and is filled anew when it grows.
    std::size_t position = fields.size() - 1;
    if (4 * fields.size() > slots_.size()) {
        slots_.assign(std::bit_ceil(4 * fields.size()), kFreeSlot);
        position = 0;
    }
    for (; position < fields.size(); ++position) slots_[slotOf(names_[position])] = position;
}

std::size_t StructDes::lookUp(std::string_view name) const { return std::min(slots_[slotOf(name)], fields.size()); }

/// The slot that holds the name, or else the free one where it would go.
std::size_t StructDes::slotOf(std::string_view name) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hashOf(name) & mask;
    while (slots_[slot] != kFreeSlot && names_[slots_[slot]] != name) slot = (slot + 1) & mask;
    return slot;
}

const StructDes& schemaOf(const IData& record) {
    if (const StructDes* const schema = record.getStructDes()) return *schema;
    throw std::logic_error(className(record) + " is not registered: call its module's regist_ function first");
}

bool haveSameType(const IData* a, const IData* b) { return a && b && schemaOf(*a).typeId == schemaOf(*b).typeId; }

std::string qualifiedName(const std::type_info& type) { return boost::core::demangle(type.name()); }

std::string className(const IData& record) { return qualifiedName(typeid(record)); }

}  // namespace qxservice
