#pragma once

// Limits on the money, frequency, pattern and price of orders.

#include <qxservice/baserecords/enums.h>
#include <qxservice/baserecords/risk_limits.h>
#include <qxservice/framework/record.h>
#include <qxservice/riskcontrol/fwd.h>
#include <qxservice/riskcontrol/stock_lists.h>

#include <map>
#include <string>
#include <vector>

namespace qxservice {

/// Caps the net amounts that an account buys and sells in a day.
class QX_API CAccountMoneyLimit : public IData {
public:
    double m_maxBuyMoney = -1.0;  ///< Net buying.
    bool m_bCheckMaxBuyMoney = false;
    double m_maxDailyBuyMoney = -1.0;  ///< Net buying, by the orders submitted.
    bool m_bCheckMaxDailyBuyMoney = false;
    double m_maxDailySellMoney = -1.0;  ///< Net selling, by the orders submitted.
    bool m_bCheckMaxDailySellMoney = false;
    std::string m_sRiskReferencesInfo;  ///< A remark on the rule.
    bool m_bNotForbidBlockMaxBuyMoney = false;  ///< Exempts block trades from that limit, as do the next two.
    bool m_bNotForbidBlockMaxDailyBuyMoney = false;
    bool m_bNotForbidBlockMaxDailySellMoney = false;
    double m_maxSingleBuyMoney = -1.0;  ///< Net buying of any one stock.
    bool m_bCheckMaxSingleBuyMoney = false;
    bool m_bIsOnlyWaring = false;

    QX_RECORD(CAccountMoneyLimit, 23448)
};

/// Caps the orders, and separately the cancellations, in one window of time.
class QX_API CAccountFreqPreTimeLimit : public IData {
public:
    std::string m_strKey;
    bool m_bCheckEnable = false;
    int m_nPreTime = kUnsetInt;
    int m_maxOrderNum = kUnsetInt;
    bool m_bCountCancel = false;  ///< Whether cancellations count as orders.
    int m_nCnt = kUnsetInt;
    std::string m_sTimeUnit;
    EZQRCScopeType m_eRCType{3};
    int m_nCategoryId = kUnsetInt;
    std::string m_strCategoryName;
    std::map<int, bool> m_operations;  ///< A switch for each operation code.
    bool m_bCheckCancelEnable = false;
    int m_nCancelPreTime = kUnsetInt;
    int m_maxCancelOrderNum = kUnsetInt;

    QX_KEYED_RECORD(CAccountFreqPreTimeLimit, 23450, m_strKey, m_sTimeUnit)
};

/// Caps how often an account places orders.
class QX_API CAccountFreqCompliance : public IData {
public:
    std::vector<CAccountFreqPreTimeLimit> m_maxOrderNumPreTime;  ///< An exchange's limits on orders per second.
    int m_nPreTime = kUnsetInt;
    int m_maxOrderNum = kUnsetInt;
    bool m_bCheckEnable = false;
    bool m_bIsOnlyWaring = false;
    bool m_bCountCancel = false;  ///< Whether cancellations count as orders.

    QX_RECORD(CAccountFreqCompliance, 23451)
};

/// The values that one trade parameter may take.
class QX_API CSingleTradeParamLimit : public IData {
public:
    CValueRange m_valueRange;
    int m_nTradeParamFieldId = kUnsetInt;

    QX_RECORD(CSingleTradeParamLimit, 23453)
};

/// The limits on the trade parameters of one category.
class QX_API CTradeParamsRC : public IData {
public:
    int m_nCategoryId = kUnsetInt;
    std::string m_strCategoryName;
    std::vector<CSingleTradeParamLimit> m_singleParamLimit;

    QX_RECORD(CTradeParamsRC, 23452)
};

/// The price band of one stock.
class QX_API CSingleStockPriceLimit : public IData {
public:
    std::string m_strMarket;
    std::string m_strCode;
    double m_sellMin = 0.0;  ///< The lower bound.
    EZQRcLimitTypeEx m_compMinType{-1};  ///< How a price is compared with it.
    double m_buyMax = 0.0;  ///< The upper bound.
    EZQRcLimitTypeEx m_compMaxType{-1};  ///< How a price is compared with it.

    QX_KEYED_RECORD(CSingleStockPriceLimit, 23467, m_strMarket, m_strCode)
};

/// The range that one option Greek must stay in. It is keyed by the Greek's name, not its type.
class QX_API CGreekValueRCConfig : public IData {
public:
    EZQRcGreekType m_nGreekValueType{0};
    std::string m_strGreekValueName;
    CValueRange m_valueRange;
    bool m_bEnable = false;  ///< Whether a proportion is set.

    QX_KEYED_RECORD(CGreekValueRCConfig, 23469, m_strGreekValueName)
};

/// Limits the option trades of one category by their Greeks. It is keyed by category name and remark, not by id.
class QX_API COptionTradePriceLimitRC : public IData {
public:
    int m_nCategoryId = kUnsetInt;
    std::string m_strCategoryName;
    CTimeRangeLimit m_validTimeRange;
    CTriggerCondition m_condition;
    bool m_bEnableGreekValue = false;
    bool m_bCheckWarning = false;  ///< Only warn, never forbid.
    std::vector<CGreekValueRCConfig> m_greekValueConfig;
    std::string m_strRiskMarkInfo;  ///< A remark on the rule.

    QX_KEYED_RECORD(COptionTradePriceLimitRC, 23470, m_strCategoryName, m_strRiskMarkInfo)
};

/// One pattern of orders that CAccountOperationRC looks for. Each switch enables the value before it.
class QX_API CAccountOperationRCParam : public IData {
public:
    int m_nId = kUnsetInt;
    CValueRange m_limitRange;  ///< The number of different products.
    bool m_bChecklimitRange = false;
    int m_nProduct = 0;  ///< The kind of contract: 0 the same, 1 different.
    bool m_bCheckProduct = false;
    int m_nDrection = 0;  ///< The direction, buy or sell: 0 the same, 1 different.
    bool m_bCheckDrection = false;
    EOffset_Flag_Type m_nOffsetFlag{-1};  ///< Open or close.
    bool m_bCheckOffsetFlag = false;

    QX_RECORD(CAccountOperationRCParam, 23487)
};

/// Limits on an account's trading behaviour, such as opening and then cancelling.
class QX_API CAccountOperationRC : public IData {
public:
    int m_nOrderTimes = kUnsetInt;
    int m_nPretimeOpenWithDraw = kUnsetInt;
    bool m_bCheckOpenWithDraw = false;
    int m_nPretimeAccountOp = kUnsetInt;
    bool m_bCheckOperation = false;
    std::vector<CAccountOperationRCParam> m_operationRCs;
    bool m_bIsOnlyWaring = false;

    QX_RECORD(CAccountOperationRC, 23485)
};

/// All the compliance limits that hold on one market.
class QX_API CAccountComplianceForMarket : public IData {
public:
    std::string m_strMarket;
    CAccountFreqCompliance m_freqCompliance;
    CStkNumericCompliance m_stkNumericCompliance;
    CStkProductCompliance m_stkCompliances;  ///< Ratio limits of securities and credit trading.
    CAccountMoneyLimit m_moneyLimit;
    CAccountFreqCompliance m_freqCompliance2;  ///< The enhanced frequency check.
    std::vector<CAccountOperationRC> m_operationRC;
    std::vector<CFtProductCompliance> m_compliances;  ///< For speculation.
    std::vector<CFtProductCompliance> m_compliancesForArbitrage;
    std::vector<CFtProductCompliance> m_compliancesForHedge;
    int m_pollingComplianceInterval = 30;
    int m_nUserCannotMotify = 0;  ///< Forbids the user to modify these settings.

    QX_KEYED_RECORD(CAccountComplianceForMarket, 23489, m_strMarket)
};

}  // namespace qxservice
