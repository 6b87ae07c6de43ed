#pragma once

// What risk control counts, calculates and reports.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/risk_limits.h>
#include <qxservice/baserecords/securities.h>
#include <qxservice/clienttrader/fwd.h>
#include <qxservice/framework/record.h>

#include <string>
#include <vector>

namespace qxservice {

/// The message that one asset rule raises for one product.
class QX_API CAssetsRCSingleMsg : public IData {
public:
    int m_productId = kUnsetInt;
    int m_assetsRcId = kUnsetInt;
    std::vector<std::string> m_keys;  ///< The codes of the instruments concerned.
    bool m_bIsProportion = false;
    std::string m_msgHead;
    std::string m_msgMiddle;
    std::string m_msgTail;
    double m_dMutiple = 1.0;  ///< A multiplier.

    QX_KEYED_RECORD(CAssetsRCSingleMsg, 7121, m_productId, m_assetsRcId)
};

/// Counts an account's orders in one market.
class QX_API CAccountOrderStaticsData : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string m_strMarket;
    int m_nTotalOrders = 0;
    int m_nCancelOrders = 0;
    int m_nJunkOrders = 0;  ///< Rejected orders.
    int m_nDeclares = 0;  ///< The quantity submitted. Not used yet.
    int m_nOrderedVolume = 0;
    int m_nTradedVolume = 0;

    QX_KEYED_RECORD(CAccountOrderStaticsData, 7128, m_accountInfo, m_strMarket)
};

/// The result of a weighted sum over instruments.
class QX_API CGetWeightedSumRet : public IData {
public:
    std::vector<std::string> m_name;  ///< The instruments.
    std::vector<double> m_value;  ///< The sum for each.
    std::vector<double> m_thisValue;  ///< What the current order adds to each sum.
    std::vector<CStockInfo> m_info;  ///< So far used for a single instrument only.
    int m_type = kUnsetInt;
    std::vector<CRCSingleResult> m_vResult;

    QX_RECORD(CGetWeightedSumRet, 7150)
};

/// The result of looking up a limit rate.
class QX_API CGetLimitRateRet : public IData {
public:
    bool m_success = false;
    CValueRange m_limitRange;
    int m_index = kUnsetInt;

    QX_RECORD(CGetLimitRateRet, 7151)
};

/// The verdict of a check on a weighted sum.
class QX_API CDealWeightedSumRet : public IData {
public:
    bool m_res = true;
    std::string m_msg;
    double m_limitRate = 0.0;
    int m_direction = 0;
    int m_range = 0;
    bool m_validRate = true;

    QX_RECORD(CDealWeightedSumRet, 7152)
};

}  // namespace qxservice
