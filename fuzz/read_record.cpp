// Reads arbitrary bytes into any registered type. What is accepted must survive both forms unchanged. What is refused
// must be refused with a std::exception. Either way no record may be left counted.
//
// An input is a document whose length field holds the type id instead and whose terminator is left off. Both are put
// right here, so that every input gets past the first check.

#include <qxservice/platform.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support/registry.h"

namespace {

using namespace qxservice;

void require(bool holds, const char* failure) {
    if (holds) return;
    std::fprintf(stderr, "%s\n", failure);
    std::abort();
}

void checkInput(int typeId, const bson::BSONObj& document) {
    IDataPtr record;
    try {
        record = test::filled(typeId, document);
    } catch (const std::exception&) {
        return;
    }
    // From here on any exception is a finding.
    const bson::BSONObj named = record->toBsonWithBson();
    for (const bson::BSONObj& written : {named, record->toCompactBson()}) {
        const IDataPtr received = test::filled(typeId, written);
        require(received->isEqual(record.get()), "the record differs from its round trip");
        require(received->toBsonWithBson().binaryEqual(named), "the round trip changed the bytes");
        require(received->getHashKey(0) == record->getHashKey(0), "the round trip changed the key");
        require(received->toLog() == record->toLog(), "the round trip changed the log text");
    }
}

const std::vector<int>& typeIds() {
    static const std::vector<int> ids = (test::registerAllModules(), TypeManager::instance()->typeIds());
    return ids;
}

long long liveRecords() {
    long long sum = 0;
    for (const int typeId : typeIds()) sum += utils::ObjCounter::count(typeId);
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const long long prototypes = liveRecords();

    std::int32_t typeId = 0;
    if (size < sizeof typeId) return 0;
    std::memcpy(&typeId, data, sizeof typeId);
    if (!TypeManager::instance()->find(typeId)) typeId = typeIds()[static_cast<std::size_t>(typeId) % typeIds().size()];

    std::string bytes(reinterpret_cast<const char*>(data), size);
    bytes += '\0';
    const auto length = static_cast<std::int32_t>(bytes.size());
    std::memcpy(bytes.data(), &length, sizeof length);

    checkInput(typeId, bson::BSONObj::fromBytes(bytes.data(), bytes.size()));
    require(liveRecords() == prototypes, "a record was left counted");
    return 0;
}
