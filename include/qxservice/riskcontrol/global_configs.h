#pragma once

// The platform-wide rules, which bind every account.
//
// Two checks look at groups of accounts: Reverse is trading in opposite directions, and Bucket is matched trading,
// in which the accounts trade with each other.

#include <qxservice/baserecords/risk_limits.h>
#include <qxservice/baserecords/trading.h>
#include <qxservice/framework/record.h>
#include <qxservice/riskcontrol/check_state.h>
#include <qxservice/riskcontrol/compliance_limits.h>
#include <qxservice/riskcontrol/futures_accounts.h>
#include <qxservice/riskcontrol/fwd.h>
#include <qxservice/riskcontrol/stock_lists.h>
#include <qxservice/riskcontrol/trading_rules.h>

#include <map>
#include <string>
#include <vector>

namespace qxservice {

/// The groups of accounts that a reverse or matched-trading check looks at.
class QX_API CGlobalStockKnockRC : public IData {
public:
    bool m_bEnabled = false;
    std::map<std::string, std::vector<std::string>> groups;  ///< Account names by group name.

    QX_RECORD(CGlobalStockKnockRC, 23430)
};

/// The reverse and matched-trading checks of one kind of market, against rat trading (front running).
class QX_API CRatTradingConfig : public IData {
public:
    bool isReverseEnable = true;  ///< Whether the check runs by group, as is isBucketEnable.
    bool isBucketEnable = true;
    bool isIgnoreCanceldOrder = false;  ///< In the reverse check only.
    CGlobalStockKnockRC globalBucket;  ///< Labelled as the groups of the reverse check, despite the name.
    CGlobalStockKnockRC globalReverse;  ///< Labelled as the groups of the matched-trading check, despite the name.

    QX_RECORD(CRatTradingConfig, 23431)
};

/// The reverse and matched-trading checks as a rule of their own, outside CGlobalRCConfig.
class QX_API CGlobalReverseBucketRC : public IData {
public:
    bool m_bReverseEnabled = true;  ///< Whether the check runs by group, as is m_bBucketEnabled.
    std::map<std::string, std::vector<std::string>> m_reverseGroups;  ///< Account names by group name.
    bool m_bBucketEnabled = true;
    std::map<std::string, std::vector<std::string>> m_bucketGroups;
    bool m_bIgnoreCanceldOrder = false;  ///< In the reverse check only.
    std::map<std::string, std::vector<int>> m_reverseExemptCategorys;
    std::map<std::string, std::vector<int>> m_bucketExemptCategorys;
    bool m_reverseCheckProduct = false;  ///< Treats each product as a group in the reverse check.

    QX_RECORD(CGlobalReverseBucketRC, 23574)
};

/// The platform-wide asset-ratio, price and size rules.
class QX_API CGlobalTradingRule : public IData {
public:
    std::vector<CAssetsRC> m_assetsRCs;
    std::vector<COrderPriceLimitRule> m_orderLimit;

    QX_RECORD(CGlobalTradingRule, 23432)
};

/// The platform-wide switch that forbids single trades in futures.
class QX_API CGlobalFutureSingleTradeRC : public IData {
public:
    bool m_bForbiddenSingle = false;

    QX_RECORD(CGlobalFutureSingleTradeRC, 23433)
};

/// The compliance limits of one kind of market.
class QX_API CGlobalTradeRCConfig : public IData {
public:
    CStkProductCompliance m_stkCompliances;
    CAccountMoneyLimit m_moneyLimit;
    CStkNumericCompliance m_stkNumericCompliance;
    CAccountFreqCompliance m_freqCompliance;
    int m_pollingComplianceInterval = 30;
    CStkProductCompliance m_singleCompliances;  ///< Ratio limits for single stocks.
    std::vector<CParticipationLimit> m_participationRC;
    std::vector<CFtAmountsCompliance> m_amountCompliances;
    std::vector<CFtAmountsCompliance> m_amountCompliancesForArbitrage;
    std::vector<CFtAmountsCompliance> m_amountCompliancesForHedge;
    std::vector<CCancelRatioRCData> m_stkCCancelRatioRCData;
    std::vector<CRiskWarningStkLimit> m_riskWarnLimit;
    std::vector<CRiskWarningStkLimit> m_singleRiskWarnLimit;  ///< For single stocks.
    std::vector<CFtProductCompliance> m_compliances;  ///< For speculation.
    std::vector<CFtProductCompliance> m_compliancesForArbitrage;
    std::vector<CFtProductCompliance> m_compliancesForHedge;
    CAccountFreqCompliance m_freqCompliance2;  ///< The enhanced frequency check.
    std::vector<CAccountOperationRC> m_operationRC;
    std::vector<CAccountComplianceForMarket> m_vTradingCompliance;

    QX_RECORD(CGlobalTradeRCConfig, 23477)
};

/// All the rules of one kind of futures market.
class QX_API CGlobalFutureRCConfig : public IData {
public:
    COrderSetting stoploss;
    CRatTradingConfig bucket;
    CGlobalFutureSingleTradeRC matchedOrders;
    CStkRestrictList stocks;  ///< The futures, despite the name.
    CStkRestrictCategory category;
    CGlobalTradeRCConfig tradeRC;
    bool m_bNoSellLimit = false;  ///< Leaves selling unrestricted.

    QX_RECORD(CGlobalFutureRCConfig, 23434)
};

/// All the rules of one kind of securities market.
class QX_API CGlobalStockRCConfig : public IData {
public:
    COrderSetting stoploss;
    CStkRestrictCategory category;
    CStkRestrictList stocks;
    CRatTradingConfig bucket;
    CGlobalTradeRCConfig tradeRC;
    bool m_bNoSellLimit = false;  ///< Leaves selling unrestricted.

    QX_RECORD(CGlobalStockRCConfig, 23435)
};

/// The root of the platform-wide configuration. It holds the rules of every kind of market by value.
class QX_API CGlobalRCConfig : public IData {
public:
    CGlobalStockRCConfig m_stockConfig;
    CGlobalFutureRCConfig m_futureConfig;
    CGlobalTradingRule m_tradeRuleConfig;
    CGlobalStockRCConfig m_new3BoardConfig;
    CGlobalStockRCConfig m_hgtConfig;
    CGlobalStockRCConfig m_stockOptionConfig;
    CGlobalFutureRCConfig m_futureOptionConfig;
    CGlobalStockRCConfig m_sgtConfig;
    CGlobalFutureRCConfig m_goldConfig;
    CGlobalFutureRCConfig m_outterFuture;
    CGlobalFutureRCConfig m_ibFuture;

    QX_RECORD(CGlobalRCConfig, 23436)
};

}  // namespace qxservice
