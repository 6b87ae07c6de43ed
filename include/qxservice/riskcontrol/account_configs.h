#pragma once

// The whole rule sets of accounts, products and institutions, and who is told of a breach.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/baserecords/risk_limits.h>
#include <qxservice/framework/record.h>
#include <qxservice/riskcontrol/compliance_limits.h>
#include <qxservice/riskcontrol/fwd.h>
#include <qxservice/riskcontrol/stock_lists.h>
#include <qxservice/riskcontrol/trading_rules.h>

#include <string>
#include <vector>

namespace qxservice {

/// One recipient of risk-control messages by e-mail and SMS.
class QX_API CEmailRC : public IData {
public:
    std::string m_strMailType;
    std::string m_strMailCategoryId;
    std::string m_strMailName;
    std::string m_strMailAddress;
    std::string m_strMailPhone;
    bool m_bMailUse = false;  ///< Whether this entry is enabled.

    QX_RECORD(CEmailRC, 23460)
};

/// A custom list of recipients.
class QX_API CustomEmailRC : public IData {
public:
    std::vector<CEmailRC> m_CustomEmailRC;

    QX_RECORD(CustomEmailRC, 23461)
};

/// All the rules of one account.
class QX_API CAccountRCConfig : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::vector<CFtProductCompliance> m_compliances;  ///< For speculation.
    std::vector<CFtInstrumentStop> m_stops;
    std::vector<CAssetsRC> m_assetsRCs;
    CStkProductCompliance m_stkCompliances;
    std::vector<int> m_fatalAssetsIDList;  ///< The ids of the m_assetsRCs whose messages count as serious.
    CAccountMoneyLimit m_moneyLimit;
    CStkNumericCompliance m_stkNumericCompliance;
    CAccountFreqCompliance m_freqCompliance;
    int m_pollingComplianceInterval = 30;
    std::vector<CEmailRC> m_emailRCs;
    CStkProductCompliance m_singleCompliances;  ///< Ratio limits for single stocks.
    std::vector<CFtProductCompliance> m_compliancesForArbitrage;
    std::vector<CFtProductCompliance> m_compliancesForHedge;
    std::vector<CParticipationLimit> m_participationRC;
    int m_pollingTradePriceInterval = 30;
    std::vector<COptionTradePriceLimitRC> m_tradePriceLimit;
    CStkConfigAccount m_stockBWConfig;
    CFutureConfigAccount m_futureBWConfig;
    std::vector<COrderPriceLimitRule> m_orderLimit;
    CAccountFreqCompliance m_freqCompliance2;  ///< The enhanced frequency check.
    std::vector<CAccountOperationRC> m_operationRC;
    std::vector<CAccountComplianceForMarket> m_vTradingCompliance;
    std::vector<COperationRC> m_orderRangeLimit;  ///< What may be traded, by stock pool.
    CBuyBackRCConfig m_buyBackRC;

    QX_KEYED_RECORD(CAccountRCConfig, 23412, m_accountInfo)
};

/// All the rules of one fund. Despite the name, a product holds it for its parent fund.
class QX_API CSubFundRCConfig : public IData {
public:
    std::vector<CAssetsRC> m_assetsRCs;
    std::vector<COperationRC> m_operationRCs;
    int m_operationPollingInterval = -1;
    std::vector<COrderPriceLimitRule> m_orderLimit;

    // Stop-loss rules.
    CStopLossRC m_netValueStoploss;
    CStopLossRC m_netValueLossStopLoss;  ///< On the fall in net value since the previous trading day.
    CStopLossRC m_retraceStopLoss;  ///< On the day's largest drawdown.
    CStopLossRC m_historyRetraceStopLoss;  ///< On the largest drawdown ever.

    std::vector<int> m_fatalAssetsIDList;  ///< The ids of the m_assetsRCs whose messages count as serious.
    CCustomProductsRC m_assetsSingleCustomProducts;
    bool m_bDefaultEnableSell = true;  ///< Whether m_operationRCs allow selling by default.
    std::vector<CTradeParamsRC> m_tradeParams;

    QX_RECORD(CSubFundRCConfig, 23426)
};

/// All the rules of one product.
class QX_API CProductRCConfig : public IData {
public:
    int m_nProductId = kUnsetInt;
    CSubFundRCConfig m_fundParent;
    bool m_bIsGrade = false;  ///< Whether it is a graded (structured) fund.
    std::vector<int> m_ifExpireWarn;  ///< Reminders of the expiry of index futures.
    std::vector<int> m_productExpireWarn;  ///< Reminders of the expiry of commodity futures.

    QX_KEYED_RECORD(CProductRCConfig, 23427, m_nProductId)
};

/// An institution's black and white lists for each kind of market. It has no key.
class QX_API CInstitutionRCConfig : public IData {
public:
    int m_nInstitutionId = kUnsetInt;
    std::string m_strInstitutionName;
    CStkConfigAccountPtr m_stockBW;
    CFutureConfigAccountPtr m_futureBW;
    CStkConfigAccountPtr m_new3BoardConfig;
    CStkConfigAccountPtr m_hgtConfig;
    CStkConfigAccountPtr m_stockOptionConfig;
    CStkConfigAccountPtr m_futureOptionConfig;

    QX_RECORD(CInstitutionRCConfig, 23459)
};

/// Identifies and describes one rule as it applies to one object.
class QX_API CRCTypeKey : public IData {
public:
    EZQRCScopeType m_eScope{-1};
    EZQRCStatusType m_eRCType{0};
    std::string m_strObjectId;
    std::string m_strObjectName;
    int m_nRuleId = kUnsetInt;
    std::string m_strRuleName;
    std::string m_strDescription;
    EZQRCConditionType m_eConditionStatus{0};
    std::string m_strCondition;
    std::vector<std::string> m_rates;

    // The rule as it stood before approval.
    std::string m_strDescriptionPreApproval;
    EZQRCConditionType m_eConditionStatusPreApproval{0};
    std::string m_strConditionPreApproval;
    std::vector<std::string> m_ratesPreApproval;
    int m_nSecondCheckPeriodPreApproval = kUnsetInt;

    EZQRcDiffType m_eRcDiffType{0};  ///< The kind of approval.
    int m_nSecondCheckPeriod = kUnsetInt;
    std::string m_strAssetsUnit;

    QX_KEYED_RECORD(CRCTypeKey, 23437, m_eScope, m_eRCType, m_strObjectId, m_nRuleId)
};

}  // namespace qxservice
