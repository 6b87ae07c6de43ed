#include "support/expectations.h"

#include "support/registry.h"

namespace qxservice::test {

std::string keyText(const IData& record) {
    bson::StringBuilder out;
    return record.toStream(out).str();
}

void expectLogTexts(std::initializer_list<TextCase> cases) {
    for (const TextCase& each : cases) {
        EXPECT_EQ(filled(each.typeId, json(each.fields))->toLog(), each.expected) << each.typeId << ' ' << each.fields;
    }
}

void expectKeyTexts(std::initializer_list<TextCase> cases) {
    for (const TextCase& each : cases) {
        SCOPED_TRACE(std::to_string(each.typeId) + ' ' + each.fields);
        const IDataPtr record = filled(each.typeId, json(each.fields));
        EXPECT_EQ(keyText(*record), each.expected);
        EXPECT_EQ(record->getHashKey(0), crc64(0, each.expected.data(), each.expected.size()));
    }
}

void expectKeyTextsAndNoLogText(std::initializer_list<TextCase> cases) {
    expectKeyTexts(cases);
    for (const TextCase& each : cases) expectLogTexts({{each.typeId, each.fields, ""}});
}

bool acceptedAndWrittenBack(int typeId, const bson::BSONObj& document) {
    const CountWatch counts;
    bool accepted = true;
    {
        const IDataPtr record = TypeManager::instance()->create(typeId);
        try {
            record->bsonValueFromObj(document);
        } catch (const ReadBudgetExceeded&) {
            accepted = false;
        }
        for (const bson::BSONObj& written : {record->toBsonWithBson(), record->toCompactBson()}) {
            if (!accepted) continue;
            const IDataPtr received = TypeManager::instance()->create(typeId);
            received->bsonValueFromObj(written);
            EXPECT_TRUE(received->isEqual(record.get()));
        }
    }
    EXPECT_EQ(counts.changes(), Counts());
    return accepted;
}

}  // namespace qxservice::test
