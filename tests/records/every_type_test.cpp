// What must hold for every registered type. A new type is covered as soon as its module registers it.

#include <qxservice/platform.h>

#include <string>

#include "support/expectations.h"
#include "support/registry.h"
#include "support/samples.h"

namespace qxservice::test {
namespace {

IDataPtr create(int typeId) { return TypeManager::instance()->create(typeId); }

// The named form must give back the sample byte for byte. The compact form is judged by its
// effect: a new record filled from it must write the same sample and compare equal.
void checkBothForms(const IData& record, const bson::BSONObj& sample) {
    EXPECT_SAME_BYTES(record.toBsonWithBson(), sample);
    const IDataPtr fromCompact = filled(schemaOf(record).typeId, record.toCompactBson());
    EXPECT_SAME_BYTES(fromCompact->toBsonWithBson(), sample);
    EXPECT_TRUE(fromCompact->isEqual(&record));
}

void checkCopyAndAssignment(const IData& record, const bson::BSONObj& sample) {
    const IDataPtr assigned = create(schemaOf(record).typeId);
    assigned->assign(&record);
    for (const IDataPtr& twin : {record.copy(), assigned}) {
        EXPECT_SAME_BYTES(twin->toBsonWithBson(), sample);
        EXPECT_TRUE(twin->isEqual(&record));
    }
}

/// A change to any one field is noticed, and travels in a compact update.
void checkEachField(const IData& record) {
    const StructDes& schema = schemaOf(record);
    for (const FieldDes* const field : schema.fields) {
        // Starts from the defaults and takes over one field, so that field is the sole difference.
        // This relies on the sample holding a value other than the default in each field;
        // otherwise the next check fails.
        const IDataPtr changed = create(schema.typeId);
        field->parser->copyField(changed.get(), &record, field);
        EXPECT_FALSE(changed->isEqual(schema.prototype)) << field->name;

        const bson::BSONObj update = changed->toCompactBson(schema.prototype);
        // The changed field and one entry beside it. An update that carried an untouched field as
        // well would have more.
        EXPECT_EQ(update.nFields(), 2) << field->name;
        EXPECT_TRUE(filled(schema.typeId, update)->isEqual(changed.get())) << field->name;
    }
}

/// The key text as the key flags and the document alone give it.
std::string expectedKey(const bson::BSONObj& document) {
    std::string key;
    const char* separator = "";
    for (const FieldDes* const field : TypeManager::instance()->find(document["_t"].Int())->fields) {
        if (!(field->flags & kKeyFlag)) continue;
        // The exchange yields an empty text the first time and the separator from then on. Testing
        // whether the key is still empty would not do: the parts "" and "SH" must give "____SH".
        key += std::exchange(separator, "____");
        switch (const bson::BSONElement value = document[field->name]; value.type()) {
            case bson::BSONType::kString: key += value.String(); break;
            // The nested document names its own type in _t. Its key starts without a separator, so
            // its parts join the outer ones as if they were fields of the same record.
            case bson::BSONType::kObject: key += expectedKey(value.Obj()); break;
            case bson::BSONType::kBool: key += value.Bool() ? '1' : '0'; break;
            default: key += std::to_string(value.exactInteger().value());
        }
    }
    return key;
}

void checkKey(const IData& record, const bson::BSONObj& sample) {
    const std::string key = expectedKey(sample);
    EXPECT_EQ(keyText(record), key);
    // The hash is a checksum of the key text that starts from the argument; a start other than 0
    // shows that it is passed on.
    EXPECT_EQ(record.getHashKey(7), crc64(7, key.data(), key.size()));
}

TEST(EveryType, IsWrittenReadCopiedComparedKeyedAndCounted) {
    const std::vector<int> typeIds = TypeManager::instance()->typeIds();
    // Has to be changed whenever a type is added or dropped. Without it, a module that failed to
    // register would just make the loop shorter.
    EXPECT_EQ(typeIds.size(), 37U + 453U);

    for (const int typeId : typeIds) {
        SCOPED_TRACE("type " + std::to_string(typeId));
        // Made outside the block below, so that the last check runs after the sample's records are
        // gone.
        const CountWatch counts;
        {
            const bson::BSONObj sample = sampleOf(typeId);
            const IDataPtr record = filled(typeId, sample);
            EXPECT_GE(counts.changes()[typeId], 1);
            checkBothForms(*record, sample);
            checkCopyAndAssignment(*record, sample);
            checkEachField(*record);
            checkKey(*record, sample);
        }
        // An empty result means that no record of any type outlived the block.
        EXPECT_EQ(counts.changes(), Counts());
    }
}

}  // namespace
}  // namespace qxservice::test
