/*
 * Checks the schemas that registration builds from the field rows and the member types, and the
 * declarations that it must refuse. The toy types serve for the good schemas, whose descriptors
 * are compared with written-out expectations. The small classes at the top each break one rule;
 * they are registered inside a test, where the error, the unset schema and the unchanged object
 * count are checked.
 */
#include <qxservice/framework/registration.h>

#include <gmock/gmock.h>

#include "machinery/toy_records.h"
#include "support/expectations.h"

namespace qxservice::test {

// Claims the type id that toy::Leaf already holds.
class TakenId : public IData {
    QX_RECORD(TakenId, 801)
};

QX_SCHEMA(TakenId) {}

class RepeatedName : public toy::Leaf {
public:
    // Hides the inherited member of the same name. In C++ both exist side by side, but a schema
    // that includes the base's fields would have the name twice.
    int id = 0;

    QX_RECORD(RepeatedName, 811)
};

QX_SCHEMA(RepeatedName) { QX_FIELD(1, id); }

class KeyOutOfOrder : public IData {
public:
    int a = 0;
    int b = 0;

    // The key lists b before a, while the rows below have a first; this order alone causes the
    // refusal.
    QX_KEYED_RECORD(KeyOutOfOrder, 812, b, a)
};

QX_SCHEMA(KeyOutOfOrder) {
    QX_FIELD(1, a);
    QX_FIELD(2, b);
}

// Its base has no schema whose fields could be appended, so it cannot be registered.
class Orphan : public toy::NeverRegistered {
    QX_RECORD(Orphan, 813)
};

QX_SCHEMA(Orphan) {}

namespace {

using namespace toy;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

/// Each field as "id code nestedTypeId typeText".
std::vector<std::string> outline(const StructDes* schema) {
    std::vector<std::string> lines;
    for (const FieldDes* const field : schema->fields) {
        bson::StringBuilder line;
        // The cast prints the type code as a number.
        line << field->id << ' ' << static_cast<int>(field->typeCode) << ' ' << field->nestedTypeId << ' '
             << field->typeText;
        lines.push_back(line.str());
    }
    return lines;
}

TEST(Schema, FollowsFromTheMembersTypes) {
    // A field id is the type id times 100 plus the row number, so row 9 of type 804 is 80409. Rows
    // may leave gaps: 7 and 8 are not used. The nested type id appears just for a direct pointer
    // to a record; embedded records and containers have -1.
    const std::vector<std::string> values = {
        "80401 1 -1 bool",        "80402 2 -1 int",          "80403 3 -1 long long",     "80404 4 -1 double",
        "80405 5 -1 std::string", "80406 6 -1 toy::EColour", "80409 7 801 toy::LeafPtr", "80410 7 -1 bson::bo",
    };
    const std::vector<std::string> holder = {
        "80501 7 -1 toy::Leaf",
        "80502 7 801 toy::LeafPtr",
        "80503 9 -1 std::vector< int >",
        "80504 11 -1 std::vector< double >",
        "80505 12 -1 std::vector< std::string >",
        "80506 14 -1 std::vector< toy::Leaf >",
        "80507 14 -1 std::vector< toy::LeafPtr >",
        "80508 14 -1 std::vector< qxservice::IDataPtr >",
        "80509 7 -1 std::vector< std::pair< int, int > >",
        "80510 7 -1 std::vector< utils::QXErrorPtr >",
        "80511 14 -1 std::vector< qxservice::CInstrumentDetailPtr >",
        "80512 7 -1 std::pair< int, int >",
        "80513 7 -1 std::set< std::string >",
        "80514 7 -1 std::map< int, int >",
        "80515 7 -1 std::map< std::string, std::vector< int > >",
        "80516 7 -1 std::map< int, toy::LeafPtr >",
    };
    EXPECT_EQ(outline(Values::s_desc), values);
    EXPECT_EQ(outline(Holder::s_desc), holder);
}

TEST(Schema, CarriesWhatTheRowsAndTheKeyListSay) {
    const auto passed = [](const FieldDes* field) {
        // Converting the two small tags to int makes a failure print numbers and not characters.
        return std::tuple(field->labels, field->mask, field->flags, int{field->tagA}, field->tagB, int{field->tagC},
                          field->constantMap);
    };
    using Labels = std::vector<std::string>;
    EXPECT_EQ(passed(Leaf::s_desc->fields[1]), std::tuple(Labels(), 0x7FEU, 0U, 1, 0, 0, ConstantMap()));
    EXPECT_EQ(passed(Values::s_desc->fields[0]), std::tuple(Labels(), 0x10U, 0x2008U, 1, 0, 0, ConstantMap()));
    EXPECT_EQ(passed(Values::s_desc->fields[1]),
              std::tuple(Labels{"a", "b"}, 0U, 0U, 2, 3, 4, ConstantMap{{4, {}}, {5, {{1, 2}, {3}}}}));
}

TEST(Schema, OfADerivedTypeNamesItsDirectBaseAndEndsWithItsFields) {
    EXPECT_EQ(Leaf::s_desc->baseTypeId, -1);
    EXPECT_EQ(Twig::s_desc->baseTypeId, 801);
    EXPECT_EQ(Branch::s_desc->baseTypeId, 802);
    // Branch adds no fields, and the inherited ones keep the ids of the types that declare them,
    // nearest base first.
    EXPECT_THAT(outline(Branch::s_desc), ElementsAre("80201 2 -1 int", "80101 2 -1 int", "80102 5 -1 std::string"));

    const Branch branch;
    // The offset counts from the start of the whole object, also for a member of a distant base.
    EXPECT_EQ(reinterpret_cast<const char*>(&branch) + branch.getOffset(80102), static_cast<const void*>(&branch.note));
    // An id that is not in the schema gives -1, which must not be added to an address.
    EXPECT_EQ(branch.getOffset(80103), -1);
}

template <class T>
void expectRefused(const char* reason) {
    // Other objects of the type may be alive, so the count is compared with its earlier value and
    // not with zero.
    const long long countBefore = utils::ObjCounter::count(T::kTypeId);
    EXPECT_THAT(messageOf<std::logic_error>(regist_<T>), HasSubstr(reason));
    // The schema is already published while its fields are being inserted, so a refusal has to set
    // the pointer back to null.
    EXPECT_EQ(T::s_desc, nullptr);
    EXPECT_EQ(utils::ObjCounter::count(T::kTypeId), countBefore);
}

TEST(Schema, IsRefusedWholeIfItContradictsItselfOrAnother) {
    expectRefused<TakenId>("belongs to toy::Leaf");
    expectRefused<RepeatedName>("(id) repeats");
    expectRefused<KeyOutOfOrder>("in the order of their rows");
    expectRefused<Orphan>("before its base toy::NeverRegistered");
    // A second attempt is refused in the same way, so the first has left nothing that would let
    // the type through.
    EXPECT_THAT(messageOf<std::logic_error>(regist_<Orphan>), EndsWith("toy::NeverRegistered"));
    // The refused claim must not have displaced the owner of the id.
    EXPECT_EQ(TypeManager::instance()->find(801), Leaf::s_desc);
}

}  // namespace
}  // namespace qxservice::test
