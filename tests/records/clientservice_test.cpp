/*
 * Checks the client service records: their log texts, their key texts, the absence of passwords
 * and tokens from both, and the constant maps in the schema of the condition task. Text cases read
 * a document and compare the whole result, so the order of fields is checked along with their
 * values. Two longer documents are kept as constants, and the exercise order serves both the log
 * and the key test, which pick different fields from it.
 */
#include <qxservice/clientservice.h>

#include "support/expectations.h"

namespace qxservice::test {
namespace {

// Sets more fields than either text shows. The session, front and order reference appear only in
// the key, while volume, flags and status appear only in the log, so a field that strays into the
// wrong text is noticed.
const std::string kExerciseOrder = "{'m_accountInfo': " + kAccount + R"(, 'm_strExchangeID': 'SH',
    'm_strExchangeName': 'Shanghai', 'm_strInstrumentID': 'X', 'm_strInstrumentName': 'Call', 'm_nSessionID': -20,
    'm_nFrontID': 21, 'm_strExecOrderRef': 'R', 'm_nOffsetFlag': 1, 'm_nHedgeFlag': 2, 'm_nActionType': 3,
    'm_nVolume': 4, 'm_strInsertDate': '20260105', 'm_strInsertTime': '093000', 'm_nPosiDirection': 5,
    'm_nCloseFlag': 6, 'm_nOrderSubmitStatus': 7, 'm_nExecResult': 8, 'm_strStatusMsg': 'done'})";

// The password and the user name are set so that the key test can show they are left out.
const std::string kQuoteServer = R"({'m_eServerType': 1, 'm_nPlatform': 7, 'm_strServerName': 'main',
    'm_strAddress': 'host', 'm_nPort': 80, 'm_strUserName': 'user', 'm_strPassword': 'secret'})";

TEST(ClientService, LogTexts) {
    // In the empty exercise order the account is null and disappears, while empty strings keep
    // their name, as in m_strExchangeID:, with nothing after the colon. CQueryDataHashReq logs the
    // exchange alone, although four other fields are set. Fractions are written in their short
    // form, such as 3.5 and 0.12.
    expectLogTexts({
        {CExecOrderDetail::kTypeId, kExerciseOrder,
         "m_accountInfo [m_nBrokerType:3,m_nPlatformID:7,m_strBrokerID:B,m_strAccountID:A,]m_strExchangeID:SH,"
         "m_strInstrumentID:X,m_nOffsetFlag:1,m_nHedgeFlag:2,m_nActionType:3,m_nVolume:4,m_nPosiDirection:5,"
         "m_nCloseFlag:6,m_nOrderSubmitStatus:7,m_nExecResult:8,m_strStatusMsg:done,"},
        {CExecOrderDetail::kTypeId, "{}",
         "m_strExchangeID:,m_strInstrumentID:,m_nOffsetFlag:-1,m_nHedgeFlag:49,m_nActionType:0,m_nVolume:2147483647,"
         "m_nPosiDirection:49,m_nCloseFlag:48,m_nOrderSubmitStatus:48,m_nExecResult:110,m_strStatusMsg:,"},
        {CQueryDataHashReq::kTypeId,
         "{'m_accountInfo': " + kAccount +
             ", 'm_strExchangeID': 'SH', 'm_strInstrumentID': 'X', 'm_nMetaType': 1, 'm_nHashKey': 2}",
         "m_strExchangeID:SH,"},
        {COrderDefaultParamConfInfo::kTypeId,
         R"({'m_nMinStkAlgoOrderInterval': 1, 'm_nMinStkAlgoCancelInterval': 2, 'm_dMinFutAlgoOrderInterval': 3.5,
             'm_dMinFutAlgoCancelInterval': 4.5, 'm_nMinComposeAlgoOrderInterval': 5,
             'm_nMinComposeAlgoCancelInterval': 6, 'm_nMinCreditAlgoOrderInterval': 7,
             'm_nMinStkOptAlgoOrderInterval': 8, 'm_nMinHgtAlgoOrderInterval': 9, 'm_nMinSgtAlgoOrderInterval': 10,
             'm_nMinEtfAlgoOrderInterval': 11, 'm_dAlgoTradeBaseRatio': 0.12, 'm_nMinRandomTradeInterval': 13,
             'm_dMinAutoExportInterval': 14.5, 'm_nMinFileServiceInterval': 15})",
         "m_nMinStkAlgoOrderInterval:1,m_nMinStkAlgoCancelInterval:2,m_dMinFutAlgoOrderInterval:3.5,"
         "m_dMinFutAlgoCancelInterval:4.5,m_nMinComposeAlgoOrderInterval:5,m_nMinComposeAlgoCancelInterval:6,"
         "m_nMinCreditAlgoOrderInterval:7,m_nMinStkOptAlgoOrderInterval:8,m_nMinHgtAlgoOrderInterval:9,"
         "m_nMinSgtAlgoOrderInterval:10,m_nMinEtfAlgoOrderInterval:11,m_dAlgoTradeBaseRatio:0.12,"
         "m_nMinRandomTradeInterval:13,m_dMinAutoExportInterval:14.5,m_nMinFileServiceInterval:15,"},
    });
}

TEST(ClientService, KeyTexts) {
    // Values that no document sets are start values: the -1 after b in the bond quote, or the 0
    // and 9223372036854775807 around U and C. In the risk control record, X marks two fields that
    // must stay out of the key. The condition task begins with a separator because its first part
    // is empty, and its instrument is skipped. The vote key likewise skips the sub-bill 1.1.
    expectKeyTexts({
        {CBondDeclareQuoteInfo::kTypeId,
         R"({'m_strExecID': 'a', 'm_strExchangeID': 'b', 'm_strInstrumentID': 'c', 'm_strOrderID': 'd',
             'm_strConferNo': 'e', 'm_eSettleType': 1, 'm_strQuoteReqID': 'f', 'm_strQuoteID': 'g', 'm_strOrderNo': 'h',
             'm_strBidID': 'i', 'm_strTradeID': 'j', 'm_strBizCancelStatus': 2})",
         "a____b____-1____c____d____e____1____f____g____h____i____j____2"},
        {CRiskControlRecord::kTypeId,
         R"({'m_strActKey': 'a', 'm_strRiskRange': 'b', 'm_strRiskType': 'c', 'm_strRiskName': 'd',
             'm_strRiskExplain': 'e', 'm_strRiskLog': 'X', 'm_strLocalInfo': 'f', 'm_strTime': 'g',
             'm_strReportType': 'h', 'm_nId': 1, 'm_strUserName': 'X'})",
         "a____b____c____d____e____f____g____h____1"},
        {CTradeStrategyHistoryData::kTypeId,
         "{'m_strFormulaName': 'F', 'm_nStartTime': 1234, 'm_nPeriod': 5, 'm_strStock': 'X', 'm_bBackTest': true}",
         "F____1234____5____X____1"},
        {CTradeRiskWarningRecord::kTypeId, "{'m_strUserName': 'U', 'm_strCode': 'C'}",
         "0____U____C____9223372036854775807"},
        {CFundRiskWarningInfo::kTypeId, "{'m_nId': 9, 'm_strExchangeID': 'SH', 'm_strInstrumentID': 'X'}",
         "SH____X____1____0____-1"},
        {CExecOrderDetail::kTypeId, kExerciseOrder, "3____7____B____A____-20____21____R"},
        {CConditionTaskDetail::kTypeId,
         "{'m_strExchangeID': 'SH', 'm_strInstrumentID': 'X', 'm_strInsertDate': 'D', 'm_strEntrustNo': 'N'}",
         "____SH____D____N"},
        {CVoteDetail::kTypeId,
         "{'m_accountInfo': " + kAccount + R"(, 'm_strInstrumentId': 'X', 'm_strVoteId': 'V', 'm_strMeetingId': 'M',
           'm_strBillId': '1', 'm_strSubBillId': '1.1', 'm_strVoteSysID': 'S'})",
         "3____7____B____A____X____V____M____1____48____S"},
    });
}

TEST(ClientService, SecretsStayOutOfKeysAndLogs) {
    // The server key 1____2____host____80 passes over platform 7, the name, the user and the
    // password. Its 2 matches nothing in the document, so it is the start value of another field.
    expectKeyTextsAndNoLogText({
        {CClientEmailFormat::kTypeId, "{'m_strSenderPassword': 'secret'}", ""},
        {CLevel2Token::kTypeId, "{'m_strToken': 'secret'}", ""},
        {CQuoterServerParam::kTypeId, kQuoteServer, "1____2____host____80"},
    });
}

// The expected lists are built one by one, since nested braces could be misread here just as in the schema.
TEST(ClientService, ConditionTaskConstantMaps) {
    using Ids = std::vector<int>;
    std::map<int, ConstantMap> expected;
    // The repeated 903202 is intended: entry 3 has to hold three lists of one number each, in this
    // order and with the duplicate kept.
    for (const int id : {903202, 903202, 903204}) expected[903214][3].push_back(Ids{id});
    for (const int id : {903215, 903220}) expected[903215][8].push_back(Ids{id});
    // Indexing creates entry 11, and clear leaves it empty. The entry has to exist with no lists,
    // which is not the same as being absent.
    expected[903215][11].clear();
    // One list of two numbers, unlike entry 8 above, which has two lists of one number. Misread
    // braces would turn one form into the other.
    expected[903215][14].push_back(Ids{903201, 50401});
    expected[903220][14].push_back(Ids{903201, 50401});

    for (const FieldDes* field : CConditionTaskDetail::s_desc->fields) {
        // Looking up a field with no expectation adds an empty map, so every field not named above
        // is required to have no constants at all.
        EXPECT_EQ(field->constantMap, expected[field->id]) << field->name;
    }
}

}  // namespace
}  // namespace qxservice::test
