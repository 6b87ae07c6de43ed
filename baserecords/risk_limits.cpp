/*
 * Gives the limit and compliance records their numbered field lists, and CIEComplianceConfig a log
 * text. The records only carry values: nothing here compares an order or an account with a limit.
 */
#include <qxservice/baserecords/risk_limits.h>
#include <qxservice/framework/log_text.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

// Nothing here makes m_dMin the smaller of the two, so code that uses a range cannot take that
// from the schema.
QX_SCHEMA(CValueRange) {
    QX_FIELD(1, m_dMin);
    QX_FIELD(2, m_dMax);
}

// Dates and times are separate integers, and the four are listed whether or not m_bEnabled is set.
QX_SCHEMA(CTimeRangeLimit) {
    QX_FIELD(1, m_bEnabled);
    QX_FIELD(2, m_nStartDate);
    QX_FIELD(3, m_nEndDate);
    QX_FIELD(4, m_nStartTime);
    QX_FIELD(5, m_nEndTime);
}

QX_SCHEMA(CTriggerCondition) {
    QX_FIELD(1, m_strMeasure);
    QX_FIELD(2, m_dLowerBound);
    QX_FIELD(3, m_dUpperBound);
}

QX_SCHEMA(CAssetsWeightInfo) {
    QX_FIELD(1, m_nCategoryID);
    QX_FIELD(2, m_dWeight);
}

QX_SCHEMA(CNetValueRCConfig) {
    QX_FIELD(1, m_netValues);
    QX_FIELD(2, m_thresholds);
}

QX_SCHEMA(CStkProductCompliance) {
    QX_FIELD(1, m_dMaxCancelRatio);
    QX_FIELD(2, m_dMaxRejectRatio);
}

QX_SCHEMA(CFtProductCompliance) {
    QX_FIELD(1, m_strProductID);
    QX_FIELD(2, m_nMaxOpenVolume);
    QX_FIELD(3, m_nMaxCancelCount);
}

QX_SCHEMA(CRiskWarningStkLimit) {
    QX_FIELD(1, m_strExchangeID);
    QX_FIELD(2, m_nMaxBuyVolume);
}

QX_SCHEMA(CAccountLargeOrderRC) {
    QX_FIELD(1, m_bEnabled);
    QX_FIELD(2, m_nVolume);
    QX_FIELD(3, m_dAmount);
}

QX_SCHEMA(CIEComplianceConfig) {
    QX_FIELD(1, m_nConfigID);
    QX_FIELD(2, m_strConfigName);
    QX_FIELD(3, m_bConfigEnabled);
}

// Covers all three schema fields, in the schema's order.
bson::StringBuilder& CIEComplianceConfig::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_nConfigID);
    QX_LOG(m_strConfigName);
    QX_LOG(m_bConfigEnabled);
    return out;
}

QX_SCHEMA(CRCSingleResult) {
    QX_FIELD(1, m_nRuleID);
    QX_FIELD(2, m_bPassed);
    QX_FIELD(3, m_dValue);
    QX_FIELD(4, m_strMessage);
}

}  // namespace qxservice
