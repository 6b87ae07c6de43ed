/*
 * Pins the exact log and key texts of the stock option records. Each case gives a type id, the
 * fields as JSON and the text expected; the shared helpers create the record by that id, fill it
 * and compare. Key cases also hold the record's hash to the CRC of the expected text. The order
 * and deal fields are constants, because the queried and the pushed form of a record are filled
 * from the same document. A change to a tag, a separator or the order of fields fails here.
 */
#include <qxservice/stockoption.h>

#include "support/expectations.h"

namespace qxservice::test {
namespace {

// No two values here are alike, so a field logged in the place of another changes the text. The
// cancelInfo value holds a colon and a comma, the very signs that the log puts between names and
// values.
const std::string kOrder = R"({'positionStr': 'P1', 'orderRef': 'R1', 'entrustNo': 'E1', 'exchangeType': 'SH',
    'contractCode': 'C1', 'entrustBS': 'buy', 'entrustType': 'T1', 'openFlag': 'open', 'coveredFlag': 'V1',
    'entrustPrice': 0.25, 'entrustAmount': 10, 'bizAmount': 6, 'cancelAmount': 4, 'bizPrice': 0.125,
    'bizBalance': 7500, 'entrustDate': 20260105, 'entrustTime': 93001, 'cancelFlag': 'F1', 'undlCode': 'U1',
    'entrustProp': 'Q1', 'entrustStatus': 'S1', 'entrustStatusName': 'part', 'cancelInfo': 'a:b,c',
    'tradeAmount': 7501, 'combID': 'K1'})";

// The deal that belongs to kOrder, with the same entrustNo, exchangeType and contractCode. Its
// values differ from one another too, and bizNo is the part that its key adds.
const std::string kDeal = R"({'bizNo': 'D1', 'entrustNo': 'E1', 'exchangeType': 'SH', 'contractCode': 'C1',
    'entrustBS': 'buy', 'entrustType': 'T1', 'openFlag': 'open', 'coveredFlag': 'V1', 'entrustPrice': 0.25,
    'entrustAmount': 10, 'bizPrice': 0.125, 'bizAmount': 6, 'bizBalance': 7500, 'cancelAmount': 4,
    'bizDate': 20260105, 'bizTime': 93002, 'entrustProp': 'Q1', 'cancelFlag': 'F1', 'undlCode': 'U1',
    'positionStr': 'P1', 'orderRef': 'R1', 'combID': 'K1', 'cancelInfo': 'late'})";

// A log text is a run of name:value pairs, each closed by a comma, the last one included. The
// account is the exception: it stands in brackets after its name, with no comma behind it. The
// empty document shows what unset fields give: empty texts keep their names, requestNum shows its
// start value of 1000, and the missing account vanishes together with its name.
TEST(StockOption, PositionLogTexts) {
    expectLogTexts({
        {StockOptionQueryPositionResp::kTypeId,
         R"({'positionStr': 'P1', 'exchangeType': 'SH', 'contractCode': 'C1', 'contractAccount': 'A1', 'sideFlag': 'S1',
            'totalAmt': 1, 'enableAmount': 2, 'lastPrice': 3.5, 'marketValue': 4, 'costBalance': 5, 'income': -6,
            'margin': 7, 'exerciseData': '20260128', 'undlCode': 'U1', 'coveredAmount': 8, 'coveredFlag': 'V1',
            'exercisePrice': 9, 'marginRatio': 10, 'stockLastPrice': 11, 'marginPerHand': 12, 'amountPerHand': 13,
            'staticHoldMargin': 14, 'realHoldMargin': 15, 'enableExerciseAmount': 16, 'combUsedAmount': 17})",
         "positionStr:P1,exchangeType:SH,contractCode:C1,contractAccount:A1,sideFlag:S1,totalAmt:1,enableAmount:2,"
         "lastPrice:3.5,marketValue:4,costBalance:5,income:-6,margin:7,exerciseData:20260128,undlCode:U1,"
         "coveredAmount:8,coveredFlag:V1,exercisePrice:9,marginRatio:10,stockLastPrice:11,marginPerHand:12,"
         "amountPerHand:13,staticHoldMargin:14,realHoldMargin:15,enableExerciseAmount:16,combUsedAmount:17,"},
        // The password stays out.
        {StockOptionQueryCombPositionReq::kTypeId,
         "{'accountinfo': " + kAccount +
             ", 'userID': 'U1', 'password': 'secret', 'exchangeType': 'SH', 'requestNum': 20, 'positionStr': 'P1'}",
         "accountinfo [m_nBrokerType:3,m_nPlatformID:7,m_strBrokerID:B,m_strAccountID:A,]userID:U1,exchangeType:SH,"
         "requestNum:20,positionStr:P1,"},
        {StockOptionQueryCombPositionReq::kTypeId, "{}", "userID:,exchangeType:,requestNum:1000,positionStr:,"},
    });
}

// A pushed report must log exactly as the queried record does, so each expected text is used for
// two types.
TEST(StockOption, OrdersAndDealsLogUnderShortTagsWhetherQueriedOrPushed) {
    // Nothing is escaped: the cancelInfo value comes out as canInfo:a:b,c, and so a log text
    // cannot be split reliably at its commas.
    const std::string order =
        "posStr:P1,ordRef:R1,entNo:E1,excType:SH,conCode:C1,entBS:buy,entType:T1,openFlag:open,covFlag:V1,entPri:0.25,"
        "entAmt:10,bizAmt:6,canAmt:4,bizPri:0.125,bizBal:7500,entDate:20260105,entTime:93001,canFlag:F1,undlCode:U1,"
        "entProp:Q1,rntSta:S1,entStaName:part,canInfo:a:b,c,traAmt:7501,combID:K1,";
    const std::string deal =
        "bizNo:D1,entNo:E1,excType:SH,conCode:C1,entBS:buy,entType:T1,openFlag:open,covFlag:V1,entPri:0.25,entAmt:10,"
        "bizPri:0.125,bizAmt:6,bizBal:7500,canAmt:4,bizDate:20260105,bizTime:93002,entProp:Q1,canFlag:F1,undlCode:U1,"
        "posStr:P1,ordRef:R1,combID:K1,canInfo:late,";
    expectLogTexts({
        {StockOptionQueryOrderResp::kTypeId, kOrder, order},
        {StockOptionPushOrderResp::kTypeId, kOrder, order},
        {StockOptionQueryBusinessResp::kTypeId, kDeal, deal},
        {StockOptionPushBusinessResp::kTypeId, kDeal, deal},
    });
}

// The key of an order is built from entrustNo, exchangeType and contractCode, and that of a deal
// from bizNo, entrustNo and exchangeType. A record created as the pushed type still gives this
// key.
TEST(StockOption, PushedReportsKeepTheKeyOfTheirBaseButHideItsStaticFunctions) {
    expectKeyTexts({
        {StockOptionPushOrderResp::kTypeId, kOrder, "E1____SH____C1"},
        {StockOptionPushBusinessResp::kTypeId, kDeal, "D1____E1____SH"},
    });
    // The static function of the queried type takes the parts in key order and gives the same text
    // as a filled record.
    EXPECT_EQ(StockOptionQueryOrderResp::genKey("E1", "SH", "C1"), "E1____SH____C1");
    // Called through a pushed type, the static functions take no parts and give an empty key and a
    // zero hash. To work out a key without a record, name the queried type instead.
    EXPECT_EQ(StockOptionPushOrderResp::genKey(), "");
    EXPECT_EQ(StockOptionPushOrderResp::genHashKey(), 0U);
    EXPECT_EQ(StockOptionPushBusinessResp::genKey(), "");
    EXPECT_EQ(StockOptionPushBusinessResp::genHashKey(), 0U);
}

// Key parts are joined by four underscores. A part that is empty still gets its separators, so the
// parts behind it keep their places.
TEST(StockOption, KeyTexts) {
    // For the empty transfer record, bankNo and the account are two empty parts, which gives eight
    // underscores before the date. A missing account therefore counts as one part, though a
    // present one fills four. The number 2147483647 is what an unset transferDate gives.
    expectKeyTexts({
        // The account comes last, and the direction enters by its name.
        {StockOptionQueryDeliveryResp::kTypeId,
         "{'m_accountInfo': " + kAccount + R"(, 'bizDate': 20260105, 'bizTime': 93002, 'exchangeType': 'SH',
           'StockOptionAccount': 'A1', 'StockOptionCode': 'C1', 'entrustBS': '1', 'entrustBSName': 'buy',
           'bizNo': 'D1', 'entrustNo': 'E1'})",
         "20260105____93002____SH____A1____C1____buy____D1____E1____3____7____B____A"},
        // The account stands in the middle, and keeps its place when it is missing.
        {StockOptionQueryTransferSerialResp::kTypeId,
         "{'m_accountInfo': " + kAccount +
             ", 'bankNo': 'N1', 'transferDate': 20260105, 'serialNo': 'S1', 'bankAccount': 'K1'}",
         "N1____3____7____B____A____20260105____S1____K1"},
        {StockOptionQueryTransferSerialResp::kTypeId, "{}", "________2147483647________"},
        {StkOptQueryChangeInfoResp::kTypeId,
         R"({'contractNum': 'N1', 'posDirection': 'L', 'undlCode': 'U1', 'stockAccount': 'A1', 'currentDate': 20260105,
            'contractCode': 'C1', 'fundAccount': 'F1'})",
         "N1____L____U1____A1____20260105____C1____F1"},
        // Neither of these names its account.
        {StockOptionQueryDueDateResp::kTypeId, "{'fundAccount': 'F1', 'idNum': 'I1', 'riskLevel': -1}", "I1____-1"},
        {StkOptQueryCostWarningResp::kTypeId, "{'remindFlag': '1', 'remindMsg': 'dear'}", "1____dear"},
    });
}

}  // namespace
}  // namespace qxservice::test
