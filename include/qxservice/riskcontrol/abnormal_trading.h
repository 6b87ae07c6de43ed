#pragma once

// The exchanges' rules against abnormal trading. A rule extends CIEComplianceConfig and takes its key and log text
// from it; an Item is one clause of a rule.
//
// Amount is a quantity here, never money, and UpDown refers to the daily price limits. Do not trust the prefixes: the
// m_p members are held by value, some m_n members are doubles and some m_d members are ints.

#include <qxservice/baserecords/enums.h>
#include <qxservice/baserecords/risk_limits.h>
#include <qxservice/framework/record.h>
#include <qxservice/riskcontrol/fwd.h>

#include <string>
#include <vector>

namespace qxservice {

/// One clause against intensive trading.
class QX_API CEIntensiveTradingConfigItem : public IData {
public:
    int m_nId = kUnsetInt;
    EZQRCIntensiveTradingContionIndex m_eContionIndexId{-1};  ///< The indicator that serves as the condition.
    int m_nContionCnt = kUnsetInt;  ///< Labelled as the unit of time, despite the name.
    EZQRCIntensiveTradingMonitorIndex m_eMonitorIndexId{0};  ///< The indicator that is measured.
    double m_dWarnNum = kUnsetDouble;
    double m_dForbidNum = kUnsetDouble;

    QX_RECORD(CEIntensiveTradingConfigItem, 23515)
};

/// The rule against intensive trading: too much activity in a unit of time.
class QX_API CEIntensiveTradingConfig : public CIEComplianceConfig {
public:
    int m_nPreTime = kUnsetInt;
    std::vector<CEIntensiveTradingConfigItemPtr> m_vecRuleId;  ///< The clauses themselves, not ids. Copies share them.

    QX_RECORD(CEIntensiveTradingConfig, 23517)
};

/// One clause against driving a price up or down.
class QX_API CEPullUpAndPullDownConfigItem : public IData {
public:
    int m_nPreTime = kUnsetInt;
    double m_dRation = kUnsetDouble;
    int m_nWarnOrderAmount = kUnsetInt;
    int m_nForbidOrderAmount = kUnsetInt;
    double m_nWarnOrderMoney = kUnsetDouble;
    double m_nForbidOrderMoney = kUnsetDouble;
    double m_dWarnDealRatio = kUnsetDouble;
    double m_dForbidDealRatio = kUnsetDouble;
    double m_dWarnOpenPriceOrderRatio = kUnsetDouble;  ///< The share of orders at the opening price.
    double m_dForbidOpenPriceOrderRatio = kUnsetDouble;
    int m_nControlType = 3;
    double m_dRiskWarnStockRation = kUnsetDouble;  ///< A rate of deviation.
    int m_nReserveWarnOrderAmount = kUnsetInt;
    int m_nReserveForbidOrderAmount = kUnsetInt;
    double m_nReserveWarnOrderMoney = kUnsetDouble;
    double m_nReserveForbidOrderMoney = kUnsetDouble;
    int m_nReserveAfterTime = kUnsetInt;
    int m_nForbidOperationType = 0;
    int m_dRiskWarnStockAmount = kUnsetInt;
    int m_dRiskWarnStockForbidAmount = kUnsetInt;
    double m_dRiskWarnStockMoney = kUnsetDouble;
    double m_dRiskWarnStockForbidMoney = kUnsetDouble;
    int m_nComleteType = 0;

    QX_RECORD(CEPullUpAndPullDownConfigItem, 23519)
};

/// The rule against driving a price up or down, with clauses for each phase of the trading day.
class QX_API CEPullUpAndPullDownConfig : public CIEComplianceConfig {
public:
    CEPullUpAndPullDownConfigItem m_pCallAuctionConfig;
    CEPullUpAndPullDownConfigItem m_pContinuousAuctionConfig;
    CEPullUpAndPullDownConfigItem m_pCloseCallAuctionConfig;
    std::vector<int> m_categoryIds;  ///< Where the rule applies.

    // For moving the price and then trading in the opposite direction.
    CEPullUpAndPullDownConfigItem m_pCallReverseAuctionConfig;
    CEPullUpAndPullDownConfigItem m_pContinuousReverseAuctionConfig;
    CEPullUpAndPullDownConfigItem m_pCloseCallReverseAuctionConfig;

    QX_RECORD(CEPullUpAndPullDownConfig, 23521)
};

/// One clause against orders priced far from a reference price.
class QX_API CEOrderPriceLimitRuleItem : public IData {
public:
    double m_dRation = kUnsetDouble;
    int m_nWarnDealAmount = kUnsetInt;
    int m_nForbidDealAmount = kUnsetInt;
    double m_nWarnDealMoney = kUnsetDouble;
    double m_nForbidDealMoney = kUnsetDouble;

    QX_RECORD(CEOrderPriceLimitRuleItem, 23523)
};

/// The rule against orders priced far from the previous close or the current price.
class QX_API CEOrderPriceLimitRule : public CIEComplianceConfig {
public:
    CEOrderPriceLimitRuleItem m_pPreClosePriceConfig;
    CEOrderPriceLimitRuleItem m_pCurrentPriceConfig;

    QX_RECORD(CEOrderPriceLimitRule, 23525)
};

/// One clause against fake orders (spoofing).
class QX_API CEFakeOrderItem : public IData {
public:
    double m_dRation = kUnsetDouble;
    double m_dCancelRation = kUnsetDouble;
    int m_nWarnOrderAmount = kUnsetInt;
    int m_nForbidOrderAmount = kUnsetInt;
    double m_nWarnOrderMoney = kUnsetDouble;
    double m_nForbidOrderMoney = kUnsetDouble;

    // Shares of the market. OrderAmount: of all that was ordered in the same period. LeftAmount: of all that is still
    // open within the price limit. FiveClassLeftAmount: of all that is open at the best five levels on that side.
    double m_dWarnOrderAmountMarketRation = kUnsetDouble;
    double m_dForbidOrderAmountMarketRation = kUnsetDouble;
    double m_dWarnOrderLeftAmountMarketRation = kUnsetDouble;
    double m_dForbidOrderLeftAmountMarketRation = kUnsetDouble;
    double m_dWarnOrderFiveClassLeftAmountMarketRation = kUnsetDouble;
    double m_dForbidOrderFiveClassLeftAmountMarketRation = kUnsetDouble;

    double m_dForbidRation = kUnsetDouble;
    double m_dForbidCancelRation = kUnsetDouble;
    int m_nForbidOperationType = 0;
    int m_nWarnTriggerCount = kUnsetInt;  ///< How often the condition must be met.
    int m_nWarnCancelTriggerCount = kUnsetInt;  ///< How often the condition on cancelling must be met.
    int m_nForbidTriggerCount = kUnsetInt;
    int m_nForbidCancelTriggerCount = kUnsetInt;
    std::string m_strLogicOperate;  ///< A logical operator.
    int m_nControlType = 3;
    double m_dRiskWarnStockRation = kUnsetDouble;  ///< A rate of deviation, as is the next.
    double m_dRiskWarnStockForbidRation = kUnsetDouble;
    int m_dRiskWarnStockAmount = kUnsetInt;
    int m_dRiskWarnStockForbidAmount = kUnsetInt;
    double m_dRiskWarnStockMoney = kUnsetDouble;
    double m_dRiskWarnStockForbidMoney = kUnsetDouble;
    int m_nComleteType = 0;
    bool m_bControlReverse = true;  ///< Whether the opposite direction is watched.
    bool m_bEnablePreCondition = true;

    QX_RECORD(CEFakeOrderItem, 23527)
};

/// The rule against fake orders, with clauses for each phase of the trading day.
class QX_API CEFakeOrderRiskConfig : public CIEComplianceConfig {
public:
    CEFakeOrderItem m_callAuctionFakeOrderConfig;
    CEFakeOrderItem m_callAuctionFakeUpDownOrderConfig;
    CEFakeOrderItem m_allDayFakeOrderConfig;
    CEFakeOrderItem m_continuousAuctionFakeUpDownOrderConfig;
    CEFakeOrderItem m_continuousAuctionFiveClassFakeOrderConfig;  ///< At the best five price levels.
    std::vector<int> m_categoryIds;  ///< Where the rule applies.

    QX_RECORD(CEFakeOrderRiskConfig, 23529)
};

/// The rule for seriously abnormal trading: caps what is bought and sold in an interval. Its OrderMoney is money
/// traded, not money ordered.
class QX_API CSeriousExceptionRC : public CIEComplianceConfig {
public:
    int m_nCategoryId = kUnsetInt;
    int m_nPreTime = kUnsetInt;
    double m_dWarnBuyOrderMoney = kUnsetDouble;
    double m_dForbidBuyOrderMoney = kUnsetDouble;
    double m_dWarnSellOrderMoney = kUnsetDouble;
    double m_dForbidSellOrderMoney = kUnsetDouble;
    double m_dRiskWarnBuyOrderMoneyWarn = kUnsetDouble;
    double m_dRiskWarnForbidBuyOrderMoney = kUnsetDouble;
    double m_dRiskWarnSellOrderMoneyWarn = kUnsetDouble;
    double m_dRiskWarnForbidSellOrderMoney = kUnsetDouble;
    int m_nComleteType = 0;

    QX_RECORD(CSeriousExceptionRC, 23547)
};

/// One clause of CRcMainUpAndDownConfig. Its volumes and money are thresholds on the orders submitted.
class QX_API CRcMainUpAndDownConfigItem : public IData {
public:
    bool m_bCancel = false;  ///< Whether to cancel orders once the condition is met.
    int m_nDuration = kUnsetInt;  ///< The interval.
    int m_nFirstVolume = kUnsetInt;
    double m_dFirstMoney = kUnsetDouble;
    int m_nSecondVolume = kUnsetInt;
    double m_dSecondMoney = kUnsetDouble;
    double m_dRatio = kUnsetDouble;  ///< The threshold for how long it lasts.
    int m_nControlType = 3;
    double m_dAccumulateDealRatio = kUnsetDouble;  ///< Of the volume traded so far that day.
    int m_dRiskWarnStockFirstVolum = kUnsetInt;
    double m_dRiskWarnStockFirstMoney = kUnsetDouble;
    int m_dRiskWarnStockSecondVolum = kUnsetInt;
    double m_dRiskWarnStockSecondMoney = kUnsetDouble;
    int m_nComleteType = 0;
    bool m_bControlUpDown = true;  ///< Whether moves to the price limits are watched.

    QX_RECORD(CRcMainUpAndDownConfigItem, 23548)
};

/// The rule on price moves by a main force in the market, with a clause for each kind of auction.
class QX_API CRcMainUpAndDownConfig : public CIEComplianceConfig {
public:
    CRcMainUpAndDownConfigItem m_callAucionConfig;  ///< Labelled as continuous trading, despite the name.
    CRcMainUpAndDownConfigItem m_continuousAucionConfig;  ///< Labelled as the call auction, despite the name.
    std::vector<int> m_categoryIds;  ///< Where the rule applies.

    QX_RECORD(CRcMainUpAndDownConfig, 23549)
};

/// A rule without clauses for one further kind of abnormal trading. The member that holds it decides which.
class QX_API CExchangeAbnormalExtraSingleRC : public CIEComplianceConfig {
public:
    int m_nDuration = kUnsetInt;  ///< The interval.
    double m_dTimeRatio = kUnsetDouble;  ///< The threshold for how long it lasts.
    double m_dAmountValue = kUnsetDouble;
    double m_dMoneyValue = kUnsetDouble;
    double m_dRatio = kUnsetDouble;  ///< The threshold for a share, as is m_dExtraRatio.
    int m_nState = kUnsetInt;  ///< The state of monitoring.
    int m_nForbidOperationType = 0;
    double m_dExtraMoneyValue = kUnsetDouble;
    double m_dExtraRatio = kUnsetDouble;
    int m_nComleteType = 1;

    QX_RECORD(CExchangeAbnormalExtraSingleRC, 23573)
};

}  // namespace qxservice
