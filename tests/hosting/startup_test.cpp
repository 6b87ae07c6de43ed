// A host's start-up, with its mistakes. Registration cannot be undone, so this is one story in a process of its own.

#include <qxservice/framework/registration.h>
#include <qxservice/records.h>

#include <gmock/gmock.h>

#include <algorithm>

#include "support/expectations.h"

namespace qxservice::test {

/// Types of a host that derive from the library's.
class HostOrderReport : public StockOptionQueryOrderResp {
    QX_RECORD(HostOrderReport, 40001)
};

class HostLogEntry : public CItsmOperationLogInfo {
    QX_RECORD(HostLogEntry, 40002)
};

// The host types list no fields of their own. What matters here is their base, which has to be
// registered before them.
QX_SCHEMA(HostOrderReport) {}

QX_SCHEMA(HostLogEntry) {}

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using utils::ObjCounter;

std::vector<int> typeIds() { return TypeManager::instance()->typeIds(); }

/// The type ids that a registration function adds.
std::vector<int> addedBy(int (*registerModule)()) {
    // This counts on the registry adding new ids at the end. With 2 ids before and 5 after, the
    // last 3 are the ones added.
    const auto before = std::ssize(typeIds());
    EXPECT_EQ(registerModule(), 0);
    const std::vector<int> after = typeIds();
    return {after.begin() + before, after.end()};
}

void forgetTheBaseRecordsAndTryAgain() {
    // Registration gets through 13901 and 13902 and stops at the credit account, whose base comes
    // from regist_BaseRecords. The second call throws as well, which shows that a failed run is
    // not taken as done.
    EXPECT_THAT(messageOf<std::logic_error>(regist_CreditStructs),
                AllOf(HasSubstr("qxservice::CAccountDetail"), HasSubstr("regist_BaseRecords")));
    EXPECT_THROW(regist_CreditStructs(), std::logic_error);
    EXPECT_THAT(typeIds(), ElementsAre(13901, 13902));
    EXPECT_EQ(CCreditAccountDetail::s_desc, nullptr);

    regist_BaseRecords();
    // The repeated call picks up where it stopped and adds the 11 types still lacking, which makes
    // 13 with the first two. One more call adds nothing.
    EXPECT_THAT(addedBy(regist_CreditStructs),
                ElementsAre(13903, 13904, 13905, 13906, 13912, 13913, 13914, 13915, 13916, 13917, 13918));
    EXPECT_THAT(addedBy(regist_CreditStructs), ElementsAre());
    // One object per type is its prototype. A higher count would mean that the failed runs had
    // left objects behind.
    for (const int typeId : {13901, 13902, 13903}) EXPECT_EQ(ObjCounter::count(typeId), 1) << typeId;
}

void registerAHostTypeBeforeTheModuleOfItsBase() {
    EXPECT_THAT(messageOf<std::logic_error>(regist_<HostOrderReport>),
                HasSubstr("its base qxservice::StockOptionQueryOrderResp: call regist_StockOptionCommon() first"));
    EXPECT_THAT(messageOf<std::logic_error>(regist_<HostLogEntry>),
                HasSubstr("its base qxservice::CItsmOperationLogInfo: call regist_ItsmStructs() first"));
    // The refused type is left without a descriptor, as if it had never been tried.
    EXPECT_EQ(HostLogEntry::s_desc, nullptr);

    regist_StockOptionCommon();
    regist_<HostOrderReport>();
    EXPECT_EQ(TypeManager::instance()->find(HostOrderReport::kTypeId), HostOrderReport::s_desc);
}

void registerTheBackOffice() {
    // A count of 183 also shows that the refused HostLogEntry had brought in none of the types of
    // its base's module.
    const std::vector<int> added = addedBy(regist_ItsmStructs);
    EXPECT_EQ(added.size(), 183U);
    EXPECT_TRUE(std::is_sorted(added.begin(), added.end()));
    // Each type has its prototype. Four are also a base of another prototype, or embedded in one.
    for (const int typeId : added) {
        const bool twice = typeId == 12312 || typeId == 12431 || typeId == 12435 || typeId == 12436;
        // The counts are exact, so a record of this module still alive anywhere in the process
        // would break them.
        EXPECT_EQ(ObjCounter::count(typeId), twice ? 2 : 1) << typeId;
    }
}

void forgetAModuleThatAnotherEmbeds() {
    regist_ClientTraderCommon();
    const CProductGroupRCRule rule;
    // A missing embedded type does not hinder registration, as a missing base does. It shows only
    // when the record is written.
    EXPECT_THAT(messageOf<std::logic_error>([&] { rule.toBsonWithBson(); }), HasSubstr("qxservice::CStopLossRC"));
    regist_RiskControlCommon();
    // The same object now succeeds, so the earlier failure was not remembered in it.
    EXPECT_NO_THROW(rule.toBsonWithBson());
}

// Each step builds on the registry that the one before leaves behind, so the order is fixed. The
// check for an empty registry is an ASSERT because nothing after it would mean much otherwise.
TEST(Startup, ReportsWhatIsMissingAndGoesOnOnceItIsThere) {
    ASSERT_THAT(typeIds(), ElementsAre());
    forgetTheBaseRecordsAndTryAgain();
    registerAHostTypeBeforeTheModuleOfItsBase();
    registerTheBackOffice();
    forgetAModuleThatAnotherEmbeds();
}

}  // namespace
}  // namespace qxservice::test
