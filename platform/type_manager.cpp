#include <qxservice/platform/struct_des.h>
#include <qxservice/platform/type_manager.h>

#include <mutex>
#include <stdexcept>

#include "platform/id_table.h"

namespace qxservice {

struct TypeManager::Tables {
    struct Type {
        const StructDes* schema;
        CreateFunction create;
    };

    IdTable<Type> types;

    std::mutex mutex;  // Guards what follows.
    std::vector<int> typeIds;
    std::map<std::string, std::map<int, std::string>> enumerations;
};

TypeManager::TypeManager() : tables_(std::make_unique<Tables>()) {}

TypeManager::~TypeManager() = default;

TypeManager* TypeManager::instance() {
    // Never destroyed, so that the host's static objects can use it to the end.
    static TypeManager* const manager = new TypeManager;
    return manager;
}

void TypeManager::registerType(StructDes* schema, const CreateFunction& createFunction) {
    if (!schema || !schema->prototype || !createFunction) {
        throw std::invalid_argument("a record type needs a schema, a prototype and a creation function");
    }
    const std::lock_guard lock(tables_->mutex);
    if (const StructDes* const present = find(schema->typeId)) {
        if (present == schema) return;
        throw std::logic_error(className(*schema->prototype) + " cannot have type id " +
                               std::to_string(schema->typeId) + ", which belongs to " + className(*present->prototype));
    }
    // The room comes first, so that a failure leaves the type in neither table.
    tables_->typeIds.reserve(tables_->typeIds.size() + 1);
    tables_->types.emplace(schema->typeId, schema, createFunction);
    tables_->typeIds.push_back(schema->typeId);
}

void TypeManager::registerEnum(const char* enumeration, int value, const char* label) {
    const std::lock_guard lock(tables_->mutex);
    tables_->enumerations[enumeration].emplace(value, label);
}

IDataPtr TypeManager::create(int typeId) const {
    const auto* const type = tables_->types.find(typeId);
    return type ? type->create() : nullptr;
}

const StructDes* TypeManager::find(int typeId) const {
    const auto* const type = tables_->types.find(typeId);
    return type ? type->schema : nullptr;
}

std::vector<int> TypeManager::typeIds() const {
    const std::lock_guard lock(tables_->mutex);
    return tables_->typeIds;
}

std::map<int, std::string> TypeManager::enumLabels(const std::string& enumeration) const {
    const std::lock_guard lock(tables_->mutex);
    const auto found = tables_->enumerations.find(enumeration);
    return found == tables_->enumerations.end() ? std::map<int, std::string>() : found->second;
}

}  // namespace qxservice
