#pragma once

// The rules that the configurations of accounts, products and the whole platform are made of.

#include <qxservice/baserecords/enums.h>
#include <qxservice/baserecords/risk_limits.h>
#include <qxservice/baserecords/trading.h>
#include <qxservice/framework/record.h>
#include <qxservice/riskcontrol/compliance_limits.h>
#include <qxservice/riskcontrol/fwd.h>

#include <string>
#include <vector>

namespace qxservice {

/// Limits the ratio of one weighted sum of assets to another.
class QX_API CAssetsRC : public IData {
public:
    int m_nID = kUnsetInt;
    int m_type = kUnsetInt;  ///< The class of regulation.
    CTimeRangeLimit m_validTimeRange;
    CTriggerCondition m_condition;
    bool m_randomDeduce = false;  ///< Cuts positions at random.
    bool m_randomAppend = false;  ///< Adds to positions at random.
    int m_randomDeduceInterval = kUnsetInt;  ///< Seconds until cutting or adding runs by itself.
    int m_pollingInterval = kUnsetInt;  ///< 0 for no polling, else at least 5.
    std::string m_description;  ///< The rule's name in messages.
    EZQRcLimitType m_limitType{0};  ///< Whether the low side (the default) or the high side is limited.
    std::vector<CAssetsWeightInfo> m_numerator;
    std::vector<CAssetsWeightInfo> m_denominator;
    CNetValueRCConfig m_netValueConfig;  ///< The thresholds, in tiers of net value per unit.
    std::vector<int> m_customProducts;  ///< The user-defined kinds of instrument that the rule needs.
    bool m_bIsOnlyWaring = false;
    bool m_bIndividualAssetsRC = false;  ///< Whether it applies to single stocks.

    QX_KEYED_RECORD(CAssetsRC, 23420, m_nID)
};

/// Turns on the rules for single user-defined kinds of instrument, and names the kinds that they need.
class QX_API CCustomProductsRC : public IData {
public:
    bool m_bEnabled = false;
    std::vector<int> m_customProducts;

    QX_RECORD(CCustomProductsRC, 23422)
};

/// What may be done with the stocks of some pools.
class QX_API COperationTypedStockRC : public IData {
public:
    EZqRcOperationLimitType m_nType{0};
    std::vector<int> m_nCatalogID;  ///< The stock pools.
    std::vector<int> m_logicalOperation;  ///< One for each pool: 1 negates it, 0 does not.
    int m_nOperation = kUnsetInt;  ///< Bits of what is allowed: 0x01 opening, 0x02 financed buying, 0x04 short selling.

    QX_RECORD(COperationTypedStockRC, 23421)
};

/// Restricts trading to the operations allowed in each stock pool.
class QX_API COperationRC : public IData {
public:
    std::string m_description;  ///< The rule's name in messages.
    CTimeRangeLimit m_validTimeRange;
    CTriggerCondition m_condition;
    std::vector<COperationTypedStockRC> m_operations;
    bool m_bLimitBySettingRange = true;  ///< Labelled "selling is allowed by default", despite the name.
    bool m_bLimitByDeal = false;  ///< Restricts trades as well.

    QX_RECORD(COperationRC, 23423)
};

/// One tier of a stop-loss rule, and what happens once it is reached.
class QX_API CStopLossRCRate : public IData {
public:
    CValueRange m_valueRange;
    int m_nClosePositions = kUnsetInt;  ///< Bits of what to close: 0x01 all equities, 0x02 all futures.
    int m_nTimeout = kUnsetInt;  ///< Seconds until a stop-loss instruction runs without approval.
    int m_nWarnInterval = kUnsetInt;  ///< In seconds; 0 or less for no warnings.
    int m_nDelaySeconds = 0;  ///< The wait before the instruction is made, as is m_nDelayDays.
    int m_nDelayDays = 0;
    std::vector<int> m_categoryInfo;
    std::vector<int> m_enableOpenPosition;  ///< What may still be opened after the stop.
    bool m_bStopLossByCategory = false;
    bool m_bDisableTrader = false;  ///< Would disable m_enableOpenPosition. Not in use.

    QX_RECORD(CStopLossRCRate, 23424)
};

/// A stop-loss rule in tiers. The member that holds it decides what is measured.
class QX_API CStopLossRC : public IData {
public:
    CTriggerCondition m_condition;
    CTimeRangeLimit m_validTimeRange;
    std::vector<CStopLossRCRate> m_rates;
    bool m_bAccordingProcess = false;
    int m_nClosePositions = 0;
    bool m_forbidenOpenPosition = false;  ///< Forbids all opening once the rule has triggered.
    bool m_bEnableStopLoss = false;
    int m_nTimeout = -1;

    QX_RECORD(CStopLossRC, 23425)
};

/// When and how to take profit and stop losses on one futures contract.
class QX_API CFtInstrumentStop : public IData {
public:
    std::string m_strInstrumentID;
    bool m_bStopProfit = false;  ///< Whether to take profit.
    double m_dStopProfitValue = 0.0;  ///< The threshold, as is m_dStopLossValue.
    COrderSetting m_settingStopProfit;
    bool m_bStopLoss = false;
    double m_dStopLossValue = 0.0;
    COrderSetting m_settingStopLoss;

    QX_KEYED_RECORD(CFtInstrumentStop, 23408, m_strInstrumentID)
};

/// Limits on the price and size of one order. SingleOrder limits are on its quantity (Num) or its money (Amount).
class QX_API CPriceLimitConfig : public IData {
public:
    bool m_bPreCloseForbid = false;  ///< Forbids straying from the previous close by more than m_dPreCloseDeviateRate.
    bool m_bDownStopPriceForbid = false;  ///< Forbids orders at the limit-down price.
    bool m_bMarketPriceForbid = false;  ///< Forbids market orders.
    double m_dPreCloseDeviateRate = kUnsetDouble;
    bool m_bUpStopPriceForbid = false;  ///< Forbids orders at the limit-up price.
    bool m_bCurPriceForbid = false;  ///< Forbids straying from the current price by more than m_dCurPriceDeviateRate.
    double m_dCurPriceDeviateRate = kUnsetDouble;
    bool m_bSingleOrderMaxNumForbid = false;
    int m_nSingleOrderMaxNum = kUnsetInt;
    bool m_bSingleOrderMaxAmountForbid = false;
    double m_dSingleOrderMaxAmount = kUnsetDouble;
    bool m_bLimtiCurPriceDifCheck = false;  ///< Checks the difference from the current price.
    bool m_bLimtiYesPriceDifCheck = false;  ///< Checks the difference from yesterday's price.
    bool m_dRealRiskDegreeForbid = false;  ///< A switch, despite its prefix.
    double m_dRealRiskDegreeDeviateRate = kUnsetDouble;
    int m_nOrderStrategyType = 0;  ///< The way the order is placed.
    bool m_bUpperLimitSellForbid = false;
    bool m_bLowerLimitBuyForbid = false;

    // Switches of the size limits for buying, selling and block trades.
    bool m_bSingleOrderBuyMaxNum = false;
    bool m_bSingleOrderSellMaxNum = false;
    bool m_bSingleOrderBuyMaxAmount = false;
    bool m_bSingleOrderSellMaxAmount = false;
    bool m_bSingleOrderBlockMaxNum = false;
    bool m_bSingleOrderBlockMaxAmount = false;

    // How far a bond's price may stray from the previous day's valuation by ChinaBond (ChinaDebt) or China Securities
    // (ChinaSec). Beware: Bid is the net (clean) price, and Net is the full (dirty) price.
    bool m_bChinaDebtBidMaxAmount = false;
    double m_dChinaDebtBidMaxAmount = kUnsetDouble;
    bool m_bChinaDebtNetMaxAmount = false;
    double m_dChinaDebtNetMaxAmount = kUnsetDouble;
    bool m_bChinaSecBidMaxAmount = false;
    double m_dChinaSecBidMaxAmount = kUnsetDouble;
    bool m_bChinaSecNetMaxAmount = false;
    double m_dChinaSecNetMaxAmount = kUnsetDouble;

    QX_RECORD(CPriceLimitConfig, 23428)
};

/// Applies price and size limits to the orders of one category.
class QX_API COrderPriceLimitRule : public IData {
public:
    int m_nCategoryId = kUnsetInt;
    std::string m_strCategoryName;
    CTriggerCondition m_condition;
    CTimeRangeLimit m_validTimeRange;
    CPriceLimitConfig m_limit;
    bool m_bPriceLimitCheck = false;
    bool m_bEnable = true;
    bool m_bSinglePriceLimitCheck = false;  ///< Enables the price bands of single stocks.
    std::vector<CSingleStockPriceLimit> m_singlePriceLimit;
    std::string m_sRiskReferencesInfo;  ///< A remark on the rule.
    bool m_bIsOnlyWaring = false;
    std::vector<CPriceLimitConfig> m_globalLimit;  ///< The platform-wide limits.

    QX_RECORD(COrderPriceLimitRule, 23429)
};

/// Caps the participation in trading over an interval.
class QX_API CParticipationLimit : public IData {
public:
    int m_nId = kUnsetInt;
    CTimeRangeLimit m_validTimeRange;
    int m_nStatisticInterval = kUnsetInt;
    double m_dFluctuationCondition = kUnsetDouble;  ///< The rise or fall in price that is the rule's condition.
    double m_dParticipationLimit = kUnsetDouble;
    bool m_bOnlyWarning = false;

    QX_RECORD(CParticipationLimit, 23462)
};

/// Limits on the trading with counterparties.
class QX_API CCounterpartyRC : public IData {
public:
    int m_nForbidDealVolume = kUnsetInt;
    double m_dForbidDealMoney = kUnsetDouble;
    int m_nWarnDealVolume = kUnsetInt;
    double m_dWarnDealMoney = kUnsetDouble;
    bool m_bCheckWarning = false;
    int m_nPollingInterval = 30;
    double m_dForbidRation = kUnsetDouble;
    double m_dWarnRation = kUnsetDouble;
    int m_nForbidOperationType = 0;
    std::vector<int> m_categoryIds;  ///< Where the rule applies.
    double m_dForbidDealRation = kUnsetDouble;
    double m_dWarnDealRation = kUnsetDouble;
    int m_nComleteType = 0;

    QX_RECORD(CCounterpartyRC, 23537)
};

}  // namespace qxservice
