/*
 * Checks the back office system records: their log and key texts, how nested host reports are
 * read, how a derived record combines its schema with its base, and what copying a configuration
 * duplicates. The text cases go through shared helpers that take a type number, a document and the
 * expected text. The last two tests use CountWatch, which reports how many records of each type
 * number have been added since it was made, so it has to be declared before the records it
 * observes.
 */
#include <qxservice/backoffice.h>

#include <vector>

#include "support/expectations.h"
#include "support/registry.h"

namespace qxservice::test {
namespace {

TEST(BackOfficeSystem, LogTexts) {
    // The nested item names its own type through _t. Its field value, inner, appears in neither
    // expected text, so the lists that hold it must stay out of the log.
    const std::string condition = "{'_t': 12428, 'm_strFieldName': 'inner'}";
    expectLogTexts({
        {CItsmQueryDataReq::kTypeId, "{}", "metaType:2147483647,key:,m_startDate:,m_endDate:,"},
        {CItsmQueryDataReq::kTypeId,
         R"({'metaType': 12256, 'key': 'K', 'm_startDate': '20260105', 'm_endDate': '20260109',
             'account': {'m_nBrokerType': 3, 'm_nPlatformID': 7, 'm_strBrokerID': 'B', 'm_strAccountID': 'A'},
             'm_strTag': 'T', 'm_pageNum': 1, 'm_datas': [)" +
             condition + "]}",
         "metaType:12256,key:K,account [m_nBrokerType:3,m_nPlatformID:7,m_strBrokerID:B,m_strAccountID:A,]"
         "m_startDate:20260105,m_endDate:20260109,"},
        {CAdvancedQueryData::kTypeId,
         "{'m_strFieldName': 'user', 'm_strKey': 'Li', 'm_eCondition': 2, 'm_vDatas': [" + condition + "]}",
         "m_strFieldName:user,m_strKey:Li,m_eCondition:2,"},
    });
}

TEST(BackOfficeSystem, SecretsStayOutOfLogAndKeyTexts) {
    // Every document sets a password or session key next to the key fields. The key must consist
    // of the other values only, such as 2____3 for the quoter source, and is empty where the
    // record has no key.
    expectKeyTextsAndNoLogText({
        {CItsmRestartProcessInfo::kTypeId, "{'m_nProcessId': 1, 'm_strHostPassword': 'secret'}", "1"},
        {CItsmQuoterSourceInfo::kTypeId, "{'m_nId': 2, 'm_strPwd': 'secret', 'm_eBrokerType': 3}", "2____3"},
        {CItsmSmtpSettingInfo::kTypeId, "{'m_nId': 4, 'm_strPwd': 'secret'}", "4"},
        {CItsmLogMgrLogInfo::kTypeId, "{'m_nId': 5, 'm_strSessionKey': 'secret'}", "5"},
        {CItsmClientGlobalInfo::kTypeId, "{'m_strFeedBackSenderPass': 'secret'}", ""},
    });
}

TEST(BackOfficeSystem, KeyTexts) {
    // Values that must not appear are set as well: the address P is missing between M and G, and
    // the station message drops both its sender name and its title. An unset number still takes
    // part with its start value, so an empty CStationRemindMessage gives -1.
    expectKeyTexts({
        // Keys that pass over fields.
        {CItsmSysStatusInfo::kTypeId, "{'m_eStatusType': 2, 'm_nProcessId': -7, 'm_strHostName': 'H'}", "-7"},
        {CItsmNetInfo::kTypeId, "{'interface_name': 'eth0', 'unit': 'KB', 'pid': '12'}", "eth0____12"},
        {CItsmSystemLogInfo::kTypeId, "{'m_nId': 1, 'm_strMachineInfo': 'M', 'm_nLevel': 2}", "1____2"},
        {CUserInterfaceInfo::kTypeId,
         R"({'m_strInterfaceName': 'I', 'm_strUserName': 'U', 'm_strAccountKey': 'A', 'm_strMac': 'M',
             'm_strIP': 'P', 'm_strGuid': 'G'})",
         "I____U____A____M____G"},
        {CStationMessage::kTypeId,
         R"({'m_nSenderId': 9, 'm_strSenderName': 'N', 'm_strSendDate': 'a', 'm_strSendTime': 'b',
             'm_strEndDate': 'c', 'm_strEndTime': 'd', 'm_strMsgTitle': 'T'})",
         "9____a____b____c____d"},
        // Keys that hold what a record says rather than which one it is.
        {CItsmSystemRunLogInfo::kTypeId, "{'m_nId': 1, 'm_service': 'S', 'm_content': 'up'}", "1____up"},
        {CServiceVersionInfo::kTypeId, "{'m_strVersion': 'V', 'm_strBuildTime': 'B', 'm_strServiceTime': 'now'}",
         "V____B____now"},
        {CItsmRedisInfo::kTypeId, "{'keys': '40', 'role': 'master'}", "40"},
        {CStationRemindMessage::kTypeId, "{}", "-1"},
        // Fields that only look like keys.
        {CItsmQueryDataReq::kTypeId, "{'key': 'K'}", ""},
        {CItsmUserRCEmailInfo::kTypeId, "{'m_nId': 1}", ""},
        {CItsmPFOperationLogInfo::kTypeId, "{'m_nId': 1, 'm_strPortfolioName': 'P'}", ""},
    });
}

TEST(BackOfficeSystem, HostReportNeedsNoTypeIds) {
    // No nested object carries _t here, so the type of each has to come from the field that holds
    // it.
    const auto status = read<CItsmOriSysStatusInfo>(R"({'m_sysInfo': {
        'mem': {'free': 512}, 'cpu': {'id': 97.5}, 'redis': {'role': 'master'}, 'mysql': {'Slave_IO_Running': 'Yes'},
        'net_speed': [{'interface_name': 'lo'}, {'in_speed': 1.5}], 'disk_infos': {'sda': {'avail': 3}}}})");

    ASSERT_TRUE(status.m_sysInfo);
    const auto& report = *status.m_sysInfo;
    ASSERT_TRUE(report.mem && report.cpu && report.redis && report.mysql);
    EXPECT_EQ(report.mem->free, 512);
    EXPECT_EQ(report.cpu->id, 97.5);
    EXPECT_EQ(report.redis->role, "master");
    EXPECT_EQ(report.mysql->Slave_IO_Running, "Yes");
    ASSERT_EQ(report.net_speed.size(), 2U);
    ASSERT_TRUE(report.net_speed[1]);
    EXPECT_EQ(report.net_speed[1]->in_speed, 1.5);
    // disk_infos is kept as the document it arrived as, so it is compared byte for byte instead of
    // field by field.
    EXPECT_SAME_BYTES(report.disk_infos, json("{'sda': {'avail': 3}}"));
}

TEST(BackOfficeSystem, PortfolioLogExtendsOperationLog) {
    const CountWatch watch;
    const CItsmPFOperationLogInfo entry;
    // Building one derived record also counts one of its base type, so both numbers rise by 1.
    EXPECT_EQ(watch.changes(), (Counts{{12312, 1}, {12394, 1}}));

    EXPECT_EQ(entry.getStructDes()->baseTypeId, 12312);
    std::vector<int> ids;
    for (const auto& field : entry.getStructDes()->fields) ids.push_back(field->id);
    // The record's own two fields come first, followed by the eleven of the base, which keep the
    // base's numbers.
    EXPECT_EQ(ids, (std::vector{1239401, 1239402, 1231201, 1231202, 1231203, 1231204, 1231205, 1231206, 1231207,
                                1231208, 1231209, 1231210, 1231211}));
}

TEST(BackOfficeSystem, CopyOfLocalConfigurationOwnsItsServersAndSharesItsJobs) {
    const std::string server = "{'m_allAddr': [{}, {}, {}], 'm_vLogFileAllAddr': [{}]}";
    const CountWatch watch;
    {
        const auto conf = read<CItsmClientLocalConf>("{'m_global': {'m_vExportInfo': [{}]}, 'm_servers': [" + server +
                                                     ", " + server + "]}");
        // Two servers with three plus one addresses each give the 8 records of type 12432.
        EXPECT_EQ(watch.changes(), (Counts{{12385, 1}, {12431, 1}, {12432, 8}, {12433, 2}, {12434, 1}}));
        const auto copy = conf.copy();
        // Every count doubles except that of 12385, which stays at 1: the copy points to the same
        // export job, while servers, addresses and global settings are new records.
        EXPECT_EQ(watch.changes(), (Counts{{12385, 1}, {12431, 2}, {12432, 16}, {12433, 4}, {12434, 2}}));
    }
    // Both configurations are gone after the block, so the shared job must have been released
    // along with its last owner.
    EXPECT_EQ(watch.changes(), Counts{});
}

}  // namespace
}  // namespace qxservice::test
