/*
 * Checks the log and key texts of monitor records and the labels of one registered enumeration.
 * The documents give more fields than the texts show, which pins down the fields that stay out.
 */
#include <qxservice/monitor.h>

#include <map>
#include <string>

#include "support/expectations.h"

namespace qxservice::test {
namespace {

TEST(Monitor, LogTexts) {
    expectLogTexts({
        // The records that a request carries stay out, and with them any password.
        {CMonitorOperateDataReq::kTypeId,
         R"({'metaType': 14514, 'm_op': 1, 'm_strTag': 't',
             'm_datas': [{'_t': 14514, 'm_strIP': '10.0.0.1', 'm_strAccountPassword': 'secret'}]})",
         "metaType:14514,m_op:1,m_strTag:t,"},
        {CMonitorLineConfig::kTypeId, "{'m_strIP': '10.0.0.1', 'm_strAccountPassword': 'secret'}", ""},
    });
}

// User and quote names are given but do not enter the keys: a quote is told apart by its address,
// with the market added for CMonitorQuoteInfo. Negative ids keep their sign.
TEST(Monitor, KeyTexts) {
    expectKeyTexts({
        {CMonitorQuoteConfig::kTypeId, "{'m_strUserName': 'U', 'm_strQuoteName': 'N', 'm_strQuoteAddress': 'A'}", "A"},
        {CMonitorQuoteInfo::kTypeId,
         "{'m_strUserName': 'U', 'm_strQuoteAddress': 'A', 'm_strQuoteName': 'N', 'm_strMarket': 'M'}", "A____M"},
        {CMonitorLineConfig::kTypeId,
         "{'m_strIP': '10.0.0.1', 'm_strLineIp': '10.0.0.2', 'm_strAccountPassword': 'secret'}", "10.0.0.1"},
        {CTerminalLoginInfo::kTypeId, "{'m_strUser': 'U', 'm_nId': -7}", "-7"},
    });
}

TEST(Monitor, RegistersQuoteTypeWithEmptyLabels) {
    // Both values must be registered even though their labels are empty; a missing one would make
    // the map smaller.
    const std::map<int, std::string> expected = {{0, ""}, {1, ""}};
    EXPECT_EQ(TypeManager::instance()->enumLabels("qxservice::EQuoteType"), expected);
}

}  // namespace
}  // namespace qxservice::test
