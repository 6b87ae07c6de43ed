#pragma once

// The building blocks of risk-control rules.

#include <qxservice/baserecords/fwd.h>
#include <qxservice/framework/record.h>

#include <string>
#include <vector>

namespace qxservice {

/// An interval. A bound that is not set leaves that side open.
class QX_PLATFORM_API CValueRange : public IData {
public:
    double m_dMin = kUnsetDouble;
    double m_dMax = kUnsetDouble;

    QX_RECORD(CValueRange, 30009)
};

/// When a rule is in force.
class QX_PLATFORM_API CTimeRangeLimit : public IData {
public:
    bool m_bEnabled = false;
    int m_nStartDate = kUnsetInt;  ///< YYYYMMDD.
    int m_nEndDate = kUnsetInt;
    int m_nStartTime = kUnsetInt;  ///< HHMMSS.
    int m_nEndTime = kUnsetInt;

    QX_RECORD(CTimeRangeLimit, 30010)
};

/// A rule applies only while the named measure lies between these bounds.
class QX_PLATFORM_API CTriggerCondition : public IData {
public:
    std::string m_strMeasure;
    double m_dLowerBound = kUnsetDouble;
    double m_dUpperBound = kUnsetDouble;

    QX_RECORD(CTriggerCondition, 30011)
};

/// One term of a weighted sum of assets.
class QX_PLATFORM_API CAssetsWeightInfo : public IData {
public:
    int m_nCategoryID = kUnsetInt;
    double m_dWeight = kUnsetDouble;

    QX_RECORD(CAssetsWeightInfo, 30012)
};

/// Thresholds that depend on a product's net value per unit.
class QX_PLATFORM_API CNetValueRCConfig : public IData {
public:
    std::vector<double> m_netValues;  ///< The lower bound of each tier.
    std::vector<double> m_thresholds;  ///< One for each tier.

    QX_RECORD(CNetValueRCConfig, 30013)
};

/// Limits on the share of stock orders that are cancelled or rejected.
class QX_PLATFORM_API CStkProductCompliance : public IData {
public:
    double m_dMaxCancelRatio = kUnsetDouble;
    double m_dMaxRejectRatio = kUnsetDouble;

    QX_RECORD(CStkProductCompliance, 30014)
};

/// Daily limits for one futures product.
class QX_PLATFORM_API CFtProductCompliance : public IData {
public:
    std::string m_strProductID;
    int m_nMaxOpenVolume = kUnsetInt;
    int m_nMaxCancelCount = kUnsetInt;

    QX_RECORD(CFtProductCompliance, 30015)
};

/// A daily limit on buying stocks that the exchange has put under risk warning.
class QX_PLATFORM_API CRiskWarningStkLimit : public IData {
public:
    std::string m_strExchangeID;
    int m_nMaxBuyVolume = kUnsetInt;

    QX_RECORD(CRiskWarningStkLimit, 30016)
};

/// The size from which an order counts as large.
class QX_PLATFORM_API CAccountLargeOrderRC : public IData {
public:
    bool m_bEnabled = false;
    int m_nVolume = kUnsetInt;
    double m_dAmount = kUnsetDouble;

    QX_RECORD(CAccountLargeOrderRC, 30017)
};

/// What all rules against abnormal trading on an exchange have in common.
class QX_PLATFORM_API CIEComplianceConfig : public IData {
public:
    int m_nConfigID = kUnsetInt;
    std::string m_strConfigName;
    bool m_bConfigEnabled = false;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_KEYED_RECORD(CIEComplianceConfig, 4741, m_nConfigID)
};

/// The outcome of checking one rule.
class QX_PLATFORM_API CRCSingleResult : public IData {
public:
    int m_nRuleID = kUnsetInt;
    bool m_bPassed = false;
    double m_dValue = kUnsetDouble;  ///< What was measured.
    std::string m_strMessage;

    QX_RECORD(CRCSingleResult, 30018)
};

}  // namespace qxservice
