// Writes a filled record of every type in both forms, as inputs for read_record.

#include <qxservice/platform.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "support/registry.h"
#include "support/samples.h"

namespace {

void writeSeed(const std::filesystem::path& folder, const char* form, int typeId, const bson::BSONObj& document) {
    std::ofstream file;
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(folder / (form + std::to_string(typeId)), std::ios::binary);
    file.write(reinterpret_cast<const char*>(&typeId), sizeof typeId);
    file.write(document.objdata() + 4, document.objsize() - 5);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace qxservice;
    if (argc != 2) {
        std::cerr << "usage: write_seeds FOLDER\n";
        return 2;
    }
    test::registerAllModules();
    for (const int typeId : TypeManager::instance()->typeIds()) {
        const IDataPtr record = test::filled(typeId, test::sampleOf(typeId));
        writeSeed(argv[1], "named-", typeId, record->toBsonWithBson());
        writeSeed(argv[1], "compact-", typeId, record->toCompactBson());
    }
}
