#pragma once

// The limits that several accounts, or several products, are held to together.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/baserecords/risk_limits.h>
#include <qxservice/clienttrader/fwd.h>
#include <qxservice/framework/record.h>
#include <qxservice/riskcontrol/compliance_limits.h>
#include <qxservice/riskcontrol/fwd.h>
#include <qxservice/riskcontrol/stock_lists.h>
#include <qxservice/riskcontrol/trading_rules.h>

#include <map>
#include <string>
#include <vector>

namespace qxservice {

/// Switches the checks against cross trades (Bucket) and trades in opposite directions (Reverse) in an account group.
class QX_API CRatProofSetting : public IData {
public:
    bool m_bBucketCheckEnabled = false;
    bool m_bReverseCheckEnabled = false;
    std::vector<int> m_vBucketExemptCategorys;  ///< Category ids, as in the next list.
    std::vector<int> m_vReverseExemptCategorys;
    bool m_bReverseIgnoreCancelOrder = false;  ///< Leaves cancelled orders out of the check.

    QX_RECORD(CRatProofSetting, 7122)
};

/// All the rules of an account group. It is keyed by its polling interval, which does not identify the group.
class QX_API CAccountGroupRCRule : public IData {
public:
    std::vector<COperationRC> m_operationRCs;  ///< Trading restrictions.
    std::vector<COrderPriceLimitRule> m_orderLimit;  ///< Limits on volume and price.
    std::vector<CAssetsRC> m_assetsRCs;  ///< Limits on the make-up of the portfolio.
    CRatProofSetting m_rattradingRC;
    int m_operationPollingInterval = kUnsetInt;  ///< How often the trading restrictions are polled.
    bool m_pollingIntervalCheckBox = false;  ///< Whether that interval is switched on.
    bool m_enbaleSellCheckBox = false;  ///< Whether selling is allowed.
    CStkNumericCompliance m_stkNumericCompliance;  ///< Covers credit trading too, as does m_stkCompliances.
    CStkProductCompliance m_stkCompliances;
    std::vector<CParticipationLimit> m_participationRC;
    CAccountFreqCompliance m_freqCompliance2;  ///< The enhanced frequency limits.
    CAccountLargeOrderRC m_largerOrderRC;  ///< Large orders.

    // The exchange's rules against abnormal trading.
    CEIntensiveTradingConfigPtr m_intensiveTradingConfig;
    CEPullUpAndPullDownConfigPtr m_pullUpAndPullDownConfig;  ///< Driving a price up or down.
    CEOrderPriceLimitRulePtr m_orderPriceLimitConfig;  ///< How far an order's price may deviate.
    CEFakeOrderRiskConfigPtr m_fakeOrderRiskConfig;
    CCounterpartyRCPtr m_countpartyRC;  ///< Counterparty trades.
    std::map<int, IDataPtr> m_exchangeAbnormalTradeRiskControls;  ///< Further rules, of any record type. Not logged.

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_KEYED_RECORD(CAccountGroupRCRule, 7123, m_operationPollingInterval)
};

/// Gives an account group its rules.
class QX_API CAccountGroupRCConfig : public IData {
public:
    int m_nId = kUnsetInt;  ///< The group's.
    CAccountGroupRCRule m_Rule;
    std::string m_strTag;  ///< Free text.

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_KEYED_RECORD(CAccountGroupRCConfig, 7131, m_nId)
};

/// All the rules of a product group.
class QX_API CProductGroupRCRule : public IData {
public:
    std::vector<CAssetsRC> m_assetsRCs;  ///< Limits on the share of each class of assets.
    std::vector<COperationRC> m_operationRCs;  ///< Not used yet.
    CStopLossRC m_netValueStoploss;  ///< On the net value itself.
    CStopLossRC m_netValueLossStopLoss;  ///< On its fall since the previous trading day.
    CStopLossRC m_retraceStopLoss;  ///< On the day's greatest drawdown.
    CStopLossRC m_historyRetraceStopLoss;  ///< On the greatest drawdown ever.

    QX_RECORD(CProductGroupRCRule, 7129)
};

/// Gives a product group its rules.
class QX_API CProductGroupRCConfig : public IData {
public:
    int m_nId = kUnsetInt;  ///< The group's.
    CProductGroupRCRule m_Rule;

    QX_KEYED_RECORD(CProductGroupRCConfig, 7130, m_nId)
};

/// The net values at which a product is stopped out or warned.
class QX_API CProductNetRCLimit : public IData {
public:
    int m_nProductId = kUnsetInt;
    double m_dMaxNetStopLoss = kUnsetDouble;
    double m_dMaxNetWarn = kUnsetDouble;

    QX_KEYED_RECORD(CProductNetRCLimit, 7127, m_nProductId)
};

/// A set of rules against what exchanges count as abnormal trading.
class QX_API CExchangeAbnormalRiskConfig : public IData {
public:
    CCounterpartyRCPtr m_countpartyRC;  ///< Trading with oneself.
    CEPullUpAndPullDownConfigPtr m_pullUpAndPullDownConfig;  ///< Driving a price up or down.
    CEFakeOrderRiskConfigPtr m_fakeOrderRiskConfig;
    CSeriousExceptionRCPtr m_seriousExceptionRC;  ///< Severely abnormal price swings.
    CRcMainUpAndDownConfigPtr m_rcMainUpAndDownConfig;  ///< Holding a price at its upper or lower limit.
    CCounterpartyRCPtr m_countpartyTradeRC;  ///< Accounts trading with each other.
    CExchangeAbnormalExtraSingleRCPtr m_FrequentInstantCancelConfig;
    CExchangeAbnormalExtraSingleRCPtr m_FrequentPullDownConfig;  ///< Often driving a price, up as well as down.
    CExchangeAbnormalExtraSingleRCPtr m_LargerOrderConfig;  ///< Large deals within a short time.
    CExchangeAbnormalExtraSingleRCPtr m_RapidFakeOrderConfig;
    CExchangeAbnormalExtraSingleRCPtr m_InstanceOrderRateConfig;  ///< The instantaneous rate of orders.

    QX_RECORD(CExchangeAbnormalRiskConfig, 7145)
};

/// Limits the margin rate of a futures sub-account.
class QX_API CFtMarginRateLimit : public IData {
public:
    double m_dBalanceThreshold = kUnsetDouble;
    ESubAccountMarginDenominator m_eMarginDenominator{0};  ///< What the rate is measured against.
    double m_dMarginRate = kUnsetDouble;

    QX_RECORD(CFtMarginRateLimit, 7159)
};

/// A named group of futures accounts with their weights.
class QX_API CFtConfigAccountGroup : public IData {
public:
    std::string m_strName;
    std::vector<CAccountInfo> m_accounts;
    std::map<std::string, int> m_weights;
    bool m_bPassRc = true;

    QX_RECORD(CFtConfigAccountGroup, 7160)
};

}  // namespace qxservice
