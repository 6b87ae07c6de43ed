// What the schema builder hands the platform's StructDes::insertField. This program is linked with its own copy of
// the builder, and defines insertField itself, so that the builder's calls come here and add no field.

#include <qxservice/framework/registration.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace qxservice {
namespace test {

struct InsertFieldCall {
    int id;
    int labelCount;
    std::vector<std::string> labels;  ///< Those that count gives, or one if it is 0; none if the array is null.
    std::optional<ConstantMap> constantMap;
    bool schemaIsPublished;  ///< The schema being filled was already the type's s_desc.

    bool operator==(const InsertFieldCall&) const = default;
};

void PrintTo(const InsertFieldCall& call, std::ostream* out) {
    *out << call.id << ", " << call.labelCount << " labels " << testing::PrintToString(call.labels) << ", map "
         << (call.constantMap ? testing::PrintToString(*call.constantMap) : "null")
         << (call.schemaIsPublished ? "" : ", before s_desc was set");
}

std::vector<InsertFieldCall> calls;
StructDes* const* publishedSchema = nullptr;

}  // namespace test

void StructDes::insertField(int id, EZQ_DATA_TYPE, int labelCount, const char* const* labels, char, int, int, unsigned,
                            const char*, unsigned, const ConstantMap* constantMap, const char*, IFieldParse*, int, char,
                            FieldDeleteFlag) {
    test::calls.push_back({
        .id = id,
        .labelCount = labelCount,
        .labels =
            labels ? std::vector<std::string>(labels, labels + std::max(labelCount, 1)) : std::vector<std::string>(),
        .constantMap = constantMap ? std::optional(*constantMap) : std::nullopt,
        .schemaIsPublished = this == *test::publishedSchema,
    });
}

namespace test {

class Probe : public IData {
public:
    int plain = 0;
    std::string named;
    double mapped = 0;

    QX_RECORD(Probe, 881)
};

QX_SCHEMA(Probe) {
    QX_FIELD(1, plain);
    QX_FIELD(2, named).labels({"a", "b"});
    QX_FIELD(3, mapped).constantMap({{4, {}}});
}

namespace {

TEST(SchemaCalls, PublishTheSchemaFirstAndPassNoLabelAsOneEmptyTextAndNoMapAsNull) {
    publishedSchema = &Probe::s_desc;
    regist_<Probe>();
    const std::vector<InsertFieldCall> expected = {
        {88101, 0, {""}, std::nullopt, true},
        {88102, 2, {"a", "b"}, std::nullopt, true},
        {88103, 0, {""}, ConstantMap{{4, {}}}, true},
    };
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(TypeManager::instance()->find(Probe::kTypeId), Probe::s_desc);
}

}  // namespace
}  // namespace test
}  // namespace qxservice
