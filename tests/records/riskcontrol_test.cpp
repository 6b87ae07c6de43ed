/*
 * Checks how risk control records are keyed, logged, read through pointers, written back and
 * counted. Most tests read a record from a short document and compare it with literal texts or
 * with a record built by hand. The type ids in the documents matter: they decide which type a
 * pointer to a base creates. The last two tests take the platform-wide configuration, a deep tree
 * of embedded records, through both written forms and through its construction and destruction.
 */
#include <qxservice/framework/field_io.h>
#include <qxservice/riskcontrol.h>

#include "support/expectations.h"
#include "support/registry.h"

namespace qxservice::test {
namespace {

/// What a field of type Pointer holds once it has read `fields`.
template <class Pointer>
Pointer readPointer(const std::string& fields) {
    // readValue takes an element, not a whole document, so the fields are wrapped under a name.
    // The element points into this document, which must live until the read is done.
    const bson::BSONObj document = json("{'field': " + fields + "}");
    Pointer pointer;
    readValue(document["field"], pointer);
    return pointer;
}

TEST(RiskControl, RegistersItsEnumeration) {
    const std::map<int, std::string> expected{{0, ""}, {1, ""}};
    EXPECT_EQ(TypeManager::instance()->enumLabels("qxservice::EFtCombProductDirection"), expected);
}

// An empty CRCTypeKey shows its defaults: -1, 0, an empty object id that leaves two separators
// side by side, and 2147483647. The object name is given in the second row but is no part of the
// key.
TEST(RiskControl, KeyTexts) {
    expectKeyTexts({
        {CRCTypeKey::kTypeId, "{}", "-1____0________2147483647"},
        {CRCTypeKey::kTypeId,
         "{'m_eScope': 1, 'm_eRCType': 2, 'm_strObjectId': 'id', 'm_strObjectName': 'name', 'm_nRuleId': 3}",
         "1____2____id____3"},
        {CFtCombProductPair::kTypeId, "{'m_strCode1': 'A', 'm_strCode2': 'B', 'm_eRestriction': 1}", "A____B____1"},
        {CAccountFreqPreTimeLimit::kTypeId, "{'m_strKey': 'K', 'm_nPreTime': 5, 'm_sTimeUnit': 's'}", "K____s"},
        {CGreekValueRCConfig::kTypeId, "{'m_nGreekValueType': 1, 'm_strGreekValueName': 'delta'}", "delta"},
        {COptionTradePriceLimitRC::kTypeId, "{'m_nCategoryId': 1, 'm_strCategoryName': 'C', 'm_strRiskMarkInfo': 'R'}",
         "C____R"},
        {CBuyBackRCConfig::kTypeId, "{'m_strMarket': 'SH', 'm_strCode': '600000'}", ""},
    });
}

TEST(RiskControl, AConfigurationIsKeyedByItsAccountAlone) {
    const auto config = read<CFtConfigAccount>("{" + kAccountField + ", 'm_strOrderPassword': 'secret'}");
    // The lines below go through this pointer, so the test must stop here if it is empty.
    ASSERT_TRUE(config.m_accountInfo);
    EXPECT_EQ(keyText(config), "3____7____B____A");
    // The configuration adds nothing of its own: from the same start, its hash is that of the
    // account.
    EXPECT_EQ(config.getHashKey(42), config.m_accountInfo->getHashKey(42));
    EXPECT_EQ(CFtConfigAccount::genKey(config.m_accountInfo), "3____7____B____A");
    EXPECT_EQ(config.toLog(), "");

    // The account of the embedded rule set does not stand in for a missing one.
    const auto empty = read<CFtConfigAccount>("{'m_riskControl': {" + kAccountField + "}}");
    EXPECT_EQ(keyText(empty), "");
    // An empty key has no bytes to add to the checksum, so the start value comes back unchanged.
    // The static form below gives 0 for a missing account.
    EXPECT_EQ(empty.getHashKey(42), 42U);
    EXPECT_EQ(CFtConfigAccount::genKey(nullptr), "");
    EXPECT_EQ(CFtConfigAccount::genHashKey(nullptr), 0U);
}

TEST(RiskControl, AbnormalTradingRulesTakeKeyAndLogTextFromTheirBase) {
    const std::string fields =
        "{'m_nConfigID': 7, 'm_strConfigName': 'N', 'm_bConfigEnabled': true, 'm_nPreTime': 1, 'm_categoryIds': [2]}";
    // The same document goes to seven types. The time and the categories in it must appear in
    // neither text, which leaves the id as the key and three fields in the log.
    for (int typeId : {23517, 23521, 23525, 23529, 23547, 23549, 23573}) {
        expectKeyTexts({{typeId, fields, "7"}});
        expectLogTexts({{typeId, fields, "m_nConfigID:7,m_strConfigName:N,m_bConfigEnabled:1,"}});
    }
}

TEST(RiskControl, ARulePointerFollowsTheTypeIdOnlyIfItFits) {
    const auto rule = [](int typeId) {
        return "{'_t': " + std::to_string(typeId) +
               ", 'm_nConfigID': 7, 'm_allDayFakeOrderConfig': {'m_nControlType': 1}}";
    };
    CEFakeOrderRiskConfig expected;
    expected.m_nConfigID = 7;
    expected.m_allDayFakeOrderConfig.m_nControlType = 1;

    // The pointer is to the base, so it is the _t of 23529 that must bring about the derived
    // record; without that, the all-day setting would have nowhere to go.
    EXPECT_TRUE(expected.isEqual(readPointer<CIEComplianceConfigPtr>(rule(23529)).get()));

    // Its own id, then a sibling's, its base's and an unknown one.
    for (int typeId : {23529, 23521, 4741, 99999}) {
        // An id that does not fit this pointer is passed over, not refused: the record gets the
        // pointer's own type and its fields are still read.
        EXPECT_TRUE(expected.isEqual(readPointer<CEFakeOrderRiskConfigPtr>(rule(typeId)).get())) << typeId;
    }
}

TEST(RiskControl, ThePlatformWideConfigurationSurvivesBothForms) {
    // Maps are written as flat arrays of keys and values in turn: [3, true, 4, false] stands for 3
    // to true and 4 to false, and 'G' is followed by its list of texts.
    const auto config = read<CGlobalRCConfig>(R"({
        'm_sgtConfig': {'bucket': {'globalBucket': {'groups': ['G', ['a', 'b']]}}},
        'm_goldConfig': {'tradeRC': {
            'm_amountCompliances': [{'m_nOrderDirection': [2, 1]}],
            'm_vTradingCompliance': [
                {'m_freqCompliance2': {'m_maxOrderNumPreTime': [{'m_operations': [3, true, 4, false]}]}}]}}})");

    const CGlobalTradeRCConfig& gold = config.m_goldConfig.tradeRC;
    EXPECT_EQ(config.m_sgtConfig.bucket.globalBucket.groups.at("G"), (std::vector<std::string>{"a", "b"}));
    // A vector keeps the order of the document, here 2 before 1.
    EXPECT_EQ(gold.m_amountCompliances.at(0).m_nOrderDirection,
              (std::vector{EZQRcOrderDirection{2}, EZQRcOrderDirection{1}}));
    EXPECT_EQ(gold.m_vTradingCompliance.at(0).m_freqCompliance2.m_maxOrderNumPreTime.at(0).m_operations,
              (std::map<int, bool>{{3, true}, {4, false}}));
    // A part that the document does not mention stays at its defaults.
    EXPECT_TRUE(config.m_futureConfig == CGlobalFutureRCConfig());

    for (const bson::BSONObj& document : {config.toBsonWithBson(), config.toCompactBson()}) {
        // A new record for each form, so that nothing left from the first can hide a loss in the
        // second.
        CGlobalRCConfig restored;
        restored.bsonValueFromObj(document);
        EXPECT_TRUE(restored == config);
    }
}

TEST(RiskControl, EveryEmbeddedRecordIsCountedUnderItsOwnId) {
    const CountWatch watch;
    {
        const CGlobalRCConfig config;
        // Counts for the whole tree under one configuration, 147 records in 15 types. The maps are
        // compared as a whole, so an embedded type that is not listed fails the test too.
        const Counts expected{
            {CGlobalRCConfig::kTypeId, 1},
            {CGlobalTradingRule::kTypeId, 1},
            {CGlobalStockRCConfig::kTypeId, 5},
            {CGlobalFutureRCConfig::kTypeId, 5},
            {CGlobalFutureSingleTradeRC::kTypeId, 5},
            {COrderSetting::kTypeId, 10},
            {CStkRestrictList::kTypeId, 10},
            {CStkRestrictCategory::kTypeId, 10},
            {CRatTradingConfig::kTypeId, 10},
            {CGlobalStockKnockRC::kTypeId, 20},
            {CGlobalTradeRCConfig::kTypeId, 10},
            {CAccountMoneyLimit::kTypeId, 10},
            {CStkNumericCompliance::kTypeId, 10},
            {CAccountFreqCompliance::kTypeId, 20},
            {CStkProductCompliance::kTypeId, 20},
        };
        EXPECT_EQ(watch.changes(), expected);
    }
    // The configuration is gone by now, and each embedded record must have been taken off the
    // count with it.
    EXPECT_EQ(watch.changes(), Counts{});
}

}  // namespace
}  // namespace qxservice::test
