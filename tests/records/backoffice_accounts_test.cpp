/*
 * Checks the log and key texts of the back office account records. Each case gives a type number,
 * a document to read and the exact text expected from the resulting record. Documents often set
 * fields that the expected text lacks, which is how a case shows that a field is left out, and an
 * empty document shows the start values. The account and algorithm fragments are spliced into
 * several documents, so a change to either affects every case that uses it.
 */
#include <qxservice/backoffice.h>

#include "support/expectations.h"

namespace qxservice::test {
namespace {

// Holds a name and its value without outer braces, so that it can be joined to other fields inside
// a document. The second item omits m_bEnabled on purpose: its start value shows up as
// m_bEnabled:0 in the logs.
const std::string kAlgorithms =
    "'m_mTradeAlgoRange': [{'m_strAlgoName': 'VWAP', 'm_bEnabled': true}, {'m_strAlgoName': 'TWAP'}]";

TEST(BackOfficeAccounts, LogTexts) {
    // Inside a list, each record ends its last field with a comma and the list adds another, hence
    // the double commas after m_bEnabled. Null accounts and empty lists vanish from the text, name
    // included, as the second CAccountAlgoRange case shows. The white list case turns off five
    // flags and leaves the other five at their start value of 1.
    expectLogTexts({
        {CItsmAccountInfo::kTypeId,
         "{" + kAccountField + ", 'm_strOrderPassword': 'secret', 'm_nAlgoPermTempId': 1, 'm_nFeeTempeId': 2}",
         "m_nAlgoPermTempId:1,m_nFeeTempeId:2,"},
        {CAccountAlgoRange::kTypeId,
         "{" + kAccountField + ", " + kAlgorithms + R"(, 'm_nUseAlgoTrade': 2, 'm_nUseModleTrade': 3,
           'm_nUseBjMarketTrade': 4, 'm_nInputDeal': 5, 'm_nUseStkOptionFileTrade': 6, 'm_nUseStkOptionCSVTrade': 7,
           'm_nUseStkOptionDBFTrade': 8, 'm_nUseQuantPlatform': 9})",
         "m_accountInfo [m_nBrokerType:3,m_nPlatformID:7,m_strBrokerID:B,m_strAccountID:A,]"
         "m_mTradeAlgoRange[m_strAlgoName:VWAP,m_bEnabled:1,,m_strAlgoName:TWAP,m_bEnabled:0,,]"
         "m_nUseAlgoTrade:2,m_nUseModleTrade:3,m_nUseBjMarketTrade:4,m_nInputDeal:5,m_nUseStkOptionFileTrade:6,"
         "m_nUseStkOptionCSVTrade:7,m_nUseStkOptionDBFTrade:8,m_nUseQuantPlatform:9,"},
        {CAccountAlgoRange::kTypeId, "{}",
         "m_nUseAlgoTrade:1,m_nUseModleTrade:1,m_nUseBjMarketTrade:1,m_nInputDeal:0,m_nUseStkOptionFileTrade:0,"
         "m_nUseStkOptionCSVTrade:0,m_nUseStkOptionDBFTrade:0,m_nUseQuantPlatform:0,"},
        {CItsmAlgoPermTemplate::kTypeId, "{'m_nId': 1, 'm_strName': 'N', " + kAlgorithms + ", 'm_nUseModleTrade': 2}",
         "m_mTradeAlgoRange[m_strAlgoName:VWAP,m_bEnabled:1,,m_strAlgoName:TWAP,m_bEnabled:0,,]m_nUseModleTrade:2,"},
        {CItsmAccountWhiteListConf::kTypeId,
         R"({'m_bUseStockWhiteList': false, 'm_bUseStockOptWhiteList': false, 'm_bUseHGTWhiteList': false,
           'm_bUseAbroadWhiteList': false, 'm_bUsePbFullWhiteList': false})",
         "m_bUseFutureWhiteList:1,m_bUseStockWhiteList:0,m_bUseCreditWhiteList:1,m_bUseStockOptWhiteList:0,"
         "m_bUseSGTWhiteList:1,m_bUseHGTWhiteList:0,m_bUseSwapWhiteList:1,m_bUseAbroadWhiteList:0,"
         "m_bUseNeeqWhiteList:1,m_bUsePbFullWhiteList:0,"},
        {CItsmAccountOrderType::kTypeId,
         "{'m_strType': 'T', 'm_accounts': ['A', ''], 'm_strRemark': 'R', 'm_strCreator': 'C'}",
         "m_strType:T,m_accounts[A,,]m_strRemark:R,"},
        {CItsmExchangeInfo::kTypeId,
         "{'m_strMarketName': 'SH', 'm_strMarketTradeDay': '20260105', 'm_bInTradingTime': true}",
         "m_strMarketName:SH,m_strMarketTradeDay:20260105,m_nToUpdateSecond:-1,m_bInTradingTime:1,"},
    });
}

TEST(BackOfficeAccounts, KeysThroughPointers) {
    // A nested record adds its own key to the outer one, so an account gives 3____7____B____A
    // before the user id. With no account, that part is empty but its separator stays, giving
    // ____2147483647. A key made of a single empty part has no separator at all, as with the empty
    // m_config.
    expectKeyTexts({
        {CItsmAccountInfo::kTypeId, "{" + kAccountField + ", 'm_nUserId': -5, 'm_strOrderPassword': 'secret'}",
         "3____7____B____A____-5"},
        {CItsmAccountInfo::kTypeId, "{}", "____2147483647"},
        {CItsmCustomCategoryInfo::kTypeId, "{'m_categoryInfo': {'m_nId': 4}, 'm_description': [{'m_nID': 5}]}", "4"},
        {CItsmProductRCConfig::kTypeId, "{'m_config': {'m_nProductId': 6}, 'm_nTradeTemplateId': 1}", "6"},
        {CItsmAccountRCConfig::kTypeId, "{'m_config': {" + kAccountField + "}}", "3____7____B____A"},
        {CItsmAccountRCConfig::kTypeId, "{'m_config': {}}", ""},
    });
}

TEST(BackOfficeAccounts, KeysThatSkipFields) {
    // Each document also sets at least one field outside the key, except the fee case, which shows
    // that both of its codes count.
    expectKeyTexts({
        {CItsmAccountDetailExportData::kTypeId, "{'m_strDate': '20260105', 'm_priKey_tag': 'K'}", "K"},
        {CItsmInstrumentFeeSubInfo::kTypeId, "{'InstrumentID': 'I', 'm_stockCode': 'S'}", "I____S"},
        {CItsmInstrumentT0FrameInfo::kTypeId,
         "{'m_strMarket': 'SH', 'm_strStockCode': 'X', 'm_strStockName': 'N', 'm_strStrategyType': 'T'}",
         "SH____X____T"},
        {CItsmWorkflowTemplate::kTypeId, "{'m_nId': 1, 'm_strName': 'N', 'm_nParentId': 2}", "1____2"},
    });
}

}  // namespace
}  // namespace qxservice::test
