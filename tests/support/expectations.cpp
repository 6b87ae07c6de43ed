#include "support/expectations.h"

#include <stdexcept>

namespace qxservice::test {
namespace {

IDataPtr recordOf(const TextCase& textCase) {
    const IDataPtr record = TypeManager::instance()->create(textCase.typeId);
    if (!record) throw std::invalid_argument("no type " + std::to_string(textCase.typeId));
    record->bsonValueFromObj(json(textCase.fields));
    return record;
}

}  // namespace

std::string keyText(const IData& record) {
    bson::StringBuilder out;
    return record.toStream(out).str();
}

void expectLogTexts(std::initializer_list<TextCase> cases) {
    for (const TextCase& each : cases) {
        EXPECT_EQ(recordOf(each)->toLog(), each.expected) << each.typeId << ' ' << each.fields;
    }
}

void expectKeyTexts(std::initializer_list<TextCase> cases) {
    for (const TextCase& each : cases) {
        SCOPED_TRACE(std::to_string(each.typeId) + ' ' + each.fields);
        const IDataPtr record = recordOf(each);
        EXPECT_EQ(keyText(*record), each.expected);
        EXPECT_EQ(record->getHashKey(0), crc64(0, each.expected.data(), each.expected.size()));
    }
}

}  // namespace qxservice::test
