/*
 * Keeps one parser for each type, shared by the whole process and guarded by a mutex.
 */
#include <qxservice/framework/field_parser.h>

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace qxservice::detail {

IFieldParse* sharedParser(const std::type_info& type, IFieldParse* offer) {
    struct Table {
        std::mutex mutex;
        std::unordered_map<std::type_index, IFieldParse*> parsers;
    };
    static Table* const table = new Table;  // Never destroyed, like the parsers.

    const std::lock_guard lock(table->mutex);
    // The first offer for a type wins. A later one is neither stored nor deleted here, and its
    // caller gets the first.
    return table->parsers.try_emplace(type, offer).first->second;
}

}  // namespace qxservice::detail
