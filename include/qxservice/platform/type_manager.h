#pragma once

#include <qxservice/platform/data.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qxservice {

/// The process's registry of record types and enumerations. Nothing is ever unregistered.
///
/// Safe on any thread. create() and find() take no lock, and may run while further types are being registered.
class QX_PLATFORM_API TypeManager {
public:
    using CreateFunction = IDataPtr (*)();

    static TypeManager* instance();

    /// The schema must live until the process ends. Registering it again does nothing; another schema under the same
    /// type id throws std::logic_error.
    void registerType(StructDes* schema, const CreateFunction& createFunction);

    /// Adds one value to an enumeration. A value that is there already keeps its label.
    void registerEnum(const char* enumeration, int value, const char* label);

    /// A new record with its start values, or an empty pointer if no type has that id.
    IDataPtr create(int typeId) const;

    /// The schema of a type, or null if no type has that id.
    const StructDes* find(int typeId) const;

    /// Every type id, in the order of registration.
    std::vector<int> typeIds() const;

    /// The labels of an enumeration by value; empty if it is not registered.
    std::map<int, std::string> enumLabels(const std::string& enumeration) const;

private:
    struct Tables;

    TypeManager();
    ~TypeManager();

    const std::unique_ptr<Tables> tables_;
};

}  // namespace qxservice
