#pragma once

// What the checks have found while running, and the statistics beside them. Members that recur:
//
//     m_strKey          identifies the check; the risk-control service makes it
//     m_strPositionKey  the key text of the CPositionStatics concerned
//     m_bPassCondition  whether the rule's condition is met, not whether the check was passed
//     ...Break          whether the limit is breached
//     m_nRunningStatus  the level at which risk control is running

#include <qxservice/baserecords/enums.h>
#include <qxservice/framework/record.h>
#include <qxservice/riskcontrol/fwd.h>

#include <string>
#include <vector>

namespace qxservice {

/// The state of a check of a position against the black and white lists.
class QX_API CBlackWhiteRCData : public IData {
public:
    std::string m_strKey;
    std::string m_strPositionKey;

    QX_KEYED_RECORD(CBlackWhiteRCData, 23438, m_strKey)
};

/// The state of an order-limit check on a position.
class QX_API COrderLimitRCData : public IData {
public:
    std::string m_strKey;
    std::string m_strPositionKey;
    bool m_bPassCondition = false;

    QX_KEYED_RECORD(COrderLimitRCData, 23439, m_strKey)
};

/// The state of an asset-ratio check.
class QX_API CAssetsRCData : public IData {
public:
    std::string m_strKey;
    bool m_bIsProportion = true;  ///< Whether the limit is on a ratio.
    double m_dRatio = kUnsetDouble;
    double m_numerator = kUnsetDouble;
    double m_denominator = kUnsetDouble;
    bool m_bBreak = false;
    bool m_bPassCondition = false;
    std::string m_strName;  ///< The security's name; empty if the check covers all securities.
    EZQRCRunningStatus m_nRunningStatus{0};

    QX_KEYED_RECORD(CAssetsRCData, 23440, m_strKey)
};

/// The state of a stop-loss check.
class QX_API CStopLossRCData : public IData {
public:
    std::string m_strKey;
    std::string m_valueRates;
    double m_dValue = kUnsetDouble;  ///< What was last measured.
    bool m_bBreak = false;
    bool m_bPassCondition = false;
    EZQRCRunningStatus m_nRunningStatus{0};

    QX_KEYED_RECORD(CStopLossRCData, 23441, m_strKey)
};

/// The state of a check on the volumes of contracts held, cancelled and opened.
class QX_API COpenPositionWithdrawRCData : public IData {
public:
    std::string m_strKey;
    std::string m_strPositionInstrumentId;
    int m_nPositionNum = kUnsetInt;
    std::string m_strCancelInstrumentId;
    int m_nCancelNum = kUnsetInt;
    int m_nOpenPositionNum = kUnsetInt;  ///< The volume opened, not that still open.
    bool m_bOpenPosBreak = false;
    bool m_bPositionBreak = false;
    bool m_bCancelBreak = false;
    EHedge_Flag_Type m_nHedgeFlag{'1'};  ///< Speculation or hedging.
    EZQRCRunningStatus m_nRunningStatus{0};

    QX_KEYED_RECORD(COpenPositionWithdrawRCData, 23442, m_strKey)
};

/// The state of a check on the shares of orders that are cancelled, rejected and filled.
class QX_API CCancelRatioRCData : public IData {
public:
    std::string m_strKey;
    int m_nTotalOrder = -1;
    int m_nCancelOrder = -1;
    int m_nJunkOrder = -1;  ///< Rejected orders.
    double m_dCancelRatio = -1.0;
    double m_dJunkRatio = -1.0;
    bool m_bCancelRatioBreak = false;
    bool m_bJunkRatioBreak = false;
    int m_nOrderedVolume = -1;
    int m_nTradedVolume = -1;
    double m_dVolumeRatio = -1.0;  ///< Traded volume to ordered volume.
    bool m_bVolumeRatioBreak = false;

    QX_KEYED_RECORD(CCancelRatioRCData, 23443, m_strKey)
};

/// The state of a price check on an order.
class QX_API CPriceLimitRCData : public IData {
public:
    std::string m_strKey;
    std::string m_strOrderKey;  ///< The key text of the COrderDetail concerned.
    bool m_bPassCondition = false;

    QX_KEYED_RECORD(CPriceLimitRCData, 23444, m_strKey)
};

/// The state of a speculation-limit check on a position.
class QX_API CSpeculateLimitRCData : public IData {
public:
    std::string m_strKey;
    std::string m_strPositionKey;

    QX_KEYED_RECORD(CSpeculateLimitRCData, 23445, m_strKey)
};

/// The state of a check on how often orders are placed.
class QX_API CFrequencyLimitRCData : public IData {
public:
    std::string m_strKey;
    double m_dCurrentFrequency = kUnsetDouble;
    bool m_bBreak = false;

    QX_KEYED_RECORD(CFrequencyLimitRCData, 23455, m_strKey)
};

/// The state of the enhanced frequency check.
class QX_API CEnhanceFrequencyLimitRCData : public IData {
public:
    std::string m_strKey;
    int m_nCurrentFrequencyNum = kUnsetInt;  ///< The occurrences so far.
    bool m_bBreak = false;

    QX_KEYED_RECORD(CEnhanceFrequencyLimitRCData, 23475, m_strKey)
};

/// The state of a check on the number of orders.
class QX_API COrderNumLimitRCData : public IData {
public:
    std::string m_strKey;
    int m_nCurrentOrderNum = kUnsetInt;
    bool m_bBreak = false;

    QX_KEYED_RECORD(COrderNumLimitRCData, 23456, m_strKey)
};

/// The state of a check on net buying.
class QX_API CMoneyLimitRCData : public IData {
public:
    std::string m_strKey;
    double m_dCurrentMoney = kUnsetDouble;
    bool m_bBreak = false;

    QX_KEYED_RECORD(CMoneyLimitRCData, 23457, m_strKey)
};

/// The state of an operation-limit check.
class QX_API COperationLimitRCData : public IData {
public:
    std::string m_strKey;
    int m_nCurrentOrderNum = kUnsetInt;
    bool m_bBreak = false;

    QX_KEYED_RECORD(COperationLimitRCData, 23474, m_strKey)
};

/// How many breaches one product has.
class QX_API CBreakCountRCData : public IData {
public:
    int m_nProductId = kUnsetInt;
    int m_nBreakCount = -1;

    QX_KEYED_RECORD(CBreakCountRCData, 23446, m_nProductId)
};

/// Running totals for the compliance checks.
class QX_API ComplianceStaticsData : public IData {
public:
    long long m_nPosition = kUnsetLongLong;
    int m_nOpenUnTraded = kUnsetInt;
    int m_nOpenTraded = kUnsetInt;
    int m_nWithDraw = kUnsetInt;

    QX_RECORD(ComplianceStaticsData, 23447)
};

/// The net value of a group of products.
class QX_API CProductGroupStaticsData : public IData {
public:
    int m_nId = kUnsetInt;
    std::vector<int> m_products;
    double m_dTotalNetValue = kUnsetDouble;
    double m_dNetValue = kUnsetDouble;  ///< Per unit.
    double m_dShare = 0.0;  ///< The total number of units.
    double m_dTotalOther = kUnsetDouble;  ///< Other equity within the total net value.
    double m_dPreTotalNet = 0.0;  ///< The previous day's total net value.
    double m_dPreNet = 1.0;  ///< The previous day's net value per unit.
    int m_nUpdateTime = kUnsetInt;

    QX_KEYED_RECORD(CProductGroupStaticsData, 23405, m_nId)
};

}  // namespace qxservice
