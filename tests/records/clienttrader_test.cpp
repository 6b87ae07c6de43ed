/*
 * Fixes the log and key texts of client trader records as literal strings. A table row gives a
 * type id, a document to read and the text that the record must then produce, so a field that the
 * document leaves out shows up with its default or not at all. The later tests compare futures
 * details with their bases, both read from one document, and count the live records that one
 * configuration adds.
 */
#include <qxservice/clienttrader.h>

#include "support/expectations.h"
#include "support/registry.h"

namespace qxservice::test {
namespace {

// Differs from kAccount in all four logged fields (2, 8, C, W against 3, 7, B, A), so an account
// logged under the wrong list changes the text.
const std::string kOtherAccount =
    "{'m_nBrokerType': 2, 'm_nPlatformID': 8, 'm_strBrokerID': 'C', 'm_strAccountID': 'W'}";

// A record in a list ends in two commas, one after its last field and one after the item, while a
// single record such as AccountInfo ends in one. The passwords are there so that a log text that
// took one up would no longer match.
TEST(ClientTrader, UserLogTexts) {
    expectLogTexts({
        // The 0 is read as an empty pointer, which adds neither text nor comma.
        {CGetUserInfoResp::kTypeId, "{'m_accounts': [0, " + kAccount + "], 'm_whiteAccounts': [" + kOtherAccount + R"(],
           'm_userInfo': {'m_nId': 1, 'm_strPassword': 'secret'}, 'm_products': [{}],
           'm_accountConfig': [{'m_strOrderPassword': 'secret'}]})",
         "m_userInfo []m_accounts[m_nBrokerType:3,m_nPlatformID:7,m_strBrokerID:B,m_strAccountID:A,,]"
         "m_whiteAccounts[m_nBrokerType:2,m_nPlatformID:8,m_strBrokerID:C,m_strAccountID:W,,]"},
        {CCreatClientReq::kTypeId,
         "{'AccountInfo': " + kAccount + ", 'subAccounts': [" + kOtherAccount +
             "], 'loginReq': {}, 'configs': [{'m_strOrderPassword': 'secret'}]}",
         "AccountInfo [m_nBrokerType:3,m_nPlatformID:7,m_strBrokerID:B,m_strAccountID:A,]"},
        {CUserLastLoginInfo::kTypeId,
         R"({'m_user': 'ann', 'm_ip': '10.0.0.1', 'm_mac': 'AB-CD', 'm_loginTime': '09:00', 'm_offlineTime': '15:00',
             'm_onlineTime': '6h', 'm_reservedMessage': 'private'})",
         "m_user:ann,m_ip:10.0.0.1,m_mac:AB-CD,m_loginTime:09:00,m_offlineTime:15:00,"},
        {CFtBankAccount::kTypeId, "{'m_qsBankAccount': '6222', 'm_qsBankPassword': 'secret'}", ""},
    });
}

// Items whose own log text is empty still leave one comma each, so lists of one to four items tell
// the four fields apart. In the second row the flag set inside m_Rule is logged without that name
// or brackets, an unset interval shows as 2147483647, and the tag's comma and bracket stay
// unescaped.
TEST(ClientTrader, GroupRuleLogTexts) {
    expectLogTexts({
        {CAccountGroupRCRule::kTypeId,
         R"({'m_operationRCs': [{}], 'm_orderLimit': [{}, {}], 'm_assetsRCs': [{}, {}, {}],
             'm_operationPollingInterval': 30, 'm_pollingIntervalCheckBox': true, 'm_participationRC': [{}, {}, {}, {}],
             'm_intensiveTradingConfig': {'m_nConfigID': 1}, 'm_pullUpAndPullDownConfig': {'m_nConfigID': 2},
             'm_orderPriceLimitConfig': {'m_nConfigID': 3}, 'm_fakeOrderRiskConfig': {'m_nConfigID': 4},
             'm_countpartyRC': {}, 'm_exchangeAbnormalTradeRiskControls': [1, {'_t': 23517}]})",
         "m_operationRCs[,]m_orderLimit[,,]m_assetsRCs[,,,]m_operationPollingInterval:30,m_pollingIntervalCheckBox:1,"
         "m_enbaleSellCheckBox:0,m_participationRC[,,,,]"
         "m_intensiveTradingConfig [m_nConfigID:1,m_strConfigName:,m_bConfigEnabled:0,]"
         "m_pullUpAndPullDownConfig [m_nConfigID:2,m_strConfigName:,m_bConfigEnabled:0,]"
         "m_orderPriceLimitConfig [m_nConfigID:3,m_strConfigName:,m_bConfigEnabled:0,]"
         "m_fakeOrderRiskConfig [m_nConfigID:4,m_strConfigName:,m_bConfigEnabled:0,]m_countpartyRC []"},
        {CAccountGroupRCConfig::kTypeId, "{'m_nId': 5, 'm_Rule': {'m_enbaleSellCheckBox': true}, 'm_strTag': 'a,b]'}",
         "m_nId:5,m_operationPollingInterval:2147483647,m_pollingIntervalCheckBox:0,m_enbaleSellCheckBox:1,"
         "m_strTag:a,b],"},
    });
}

// Parts are joined by four underscores, and an empty part keeps its place: with the market alone
// given, the text is "____SH". A type without key fields gives an empty text.
TEST(ClientTrader, KeyTexts) {
    expectKeyTexts({
        {CAccountGroupRCRule::kTypeId, "{'m_operationPollingInterval': -30}", "-30"},
        {COrderCommandTestInfo::kTypeId, "{'m_cmd': {'m_nCommandID': 1}, 'm_nID': 2}", "2"},
        {CMarketTradeDateInfo::kTypeId, "{'id': 'SH', 'value': 20260105}", "SH____20260105"},
        {CAccountOrderStaticsData::kTypeId, "{'m_strMarket': 'SH'}", "____SH"},
        {CConditionalCategory::kTypeId, "{'m_nId': 1, 'm_nType': 2, 'm_nBaseCategoryId': 3, 'm_nIndexId': -4}",
         "1____2____3____-4"},
        {CMsgOption::kTypeId, "{'key': 'k'}", ""},
    });
}

template <class Detail, class Base>
void expectTextsOfBase() {
    SCOPED_TRACE(Detail::kTypeId);
    const std::string fields = "{'m_accountInfo': " + kAccount + ", 'm_strExchangeID': 'ZF', 'm_nSettlementID': 9}";
    const auto detail = read<Detail>(fields);
    const auto base = read<Base>(fields);
    EXPECT_EQ(detail.m_nSettlementID, 9);
    // Without this, the comparison with the base would also pass if both key texts were empty.
    EXPECT_TRUE(keyText(detail).starts_with("3____7____B____A"));
    EXPECT_EQ(keyText(detail), keyText(base));
    EXPECT_EQ(detail.getHashKey(1), base.getHashKey(1));
    EXPECT_EQ(detail.toLog(), base.toLog());
    // Called without a record, the static forms give an empty text and 0, although a record of the
    // type has a key.
    EXPECT_EQ(Detail::genKey(), "");
    EXPECT_EQ(Detail::genHashKey(), 0U);
}

TEST(ClientTrader, FuturesDetailsAreKeyedAndLoggedAsTheirBases) {
    expectTextsOfBase<CFtOrderDetail, COrderDetail>();
    expectTextsOfBase<CFtAccountDetail, CAccountDetail>();
    expectTextsOfBase<CFtDealDetail, CDealDetail>();
    expectTextsOfBase<CFtPositionDetail, CPositionDetail>();
}

TEST(ClientTrader, EmbeddedRulesCountAsLiveRecords) {
    // Must exist before the configuration, since it reports what has changed since it was made.
    const CountWatch watch;
    const CProductGroupRCConfig config;
    Counts counts = watch.changes();
    EXPECT_EQ(counts[CProductGroupRCConfig::kTypeId], 1);
    EXPECT_EQ(counts[CProductGroupRCRule::kTypeId], 1);
    EXPECT_EQ(counts[CStopLossRC::kTypeId], 4);
}

}  // namespace
}  // namespace qxservice::test
