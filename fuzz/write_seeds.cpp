// Writes a filled record of every type in both forms, as inputs for read_record. Given a second folder, it also writes
// there one long array of the smallest items for each field that holds an array, as inputs for long runs.

#include <qxservice/platform.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "support/registry.h"
#include "support/samples.h"

namespace {

/// The size of each long array, which the fuzzer may grow.
constexpr std::size_t kLongArraySize = 16 << 10;

void writeSeed(const std::filesystem::path& folder, const std::string& name, int typeId,
               const bson::BSONObj& document) {
    std::ofstream file;
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(folder / name, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&typeId), sizeof typeId);
    file.write(document.objdata() + 4, document.objsize() - 5);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace qxservice;
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: write_seeds FOLDER [LONG_FOLDER]\n";
        return 2;
    }
    test::registerAllModules();
    for (const int typeId : TypeManager::instance()->typeIds()) {
        const std::string id = std::to_string(typeId);
        const IDataPtr record = test::filled(typeId, test::sampleOf(typeId));
        writeSeed(argv[1], "named-" + id, typeId, record->toBsonWithBson());
        writeSeed(argv[1], "compact-" + id, typeId, record->toCompactBson());
        if (argc == 2) continue;
        for (const FieldDes* const field : TypeManager::instance()->find(typeId)->fields) {
            if (record->toBsonWithBson()[field->name].type() != bson::BSONType::kArray) continue;
            const bson::BSONObj nulls = test::longArray(typeId, field->name, test::kNullItem, kLongArraySize);
            writeSeed(argv[2], "nulls-" + id + "-" + field->name, typeId, nulls);
        }
    }
}
