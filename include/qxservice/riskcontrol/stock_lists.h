#pragma once

// An account's black and white lists, and its limits on order counts and buy-backs.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/framework/record.h>
#include <qxservice/riskcontrol/fwd.h>

#include <string>
#include <vector>

namespace qxservice {

/// A warning level and a stop level of the basic stock rule.
class QX_API CStkBasicRCRate : public IData {
public:
    std::string warn_value;
    std::string stop_value;
    std::string key;
    std::string desc;

    QX_RECORD(CStkBasicRCRate, 23406)
};

/// The basic stock rule of an account.
class QX_API CStkBasicRC : public IData {
public:
    std::vector<CStkBasicRCRate> rate;

    QX_RECORD(CStkBasicRC, 23401)
};

/// The securities that may and may not be traded.
class QX_API CStkRestrictList : public IData {
public:
    std::vector<std::string> white;
    std::vector<std::string> black;
    std::vector<std::string> auto_black;  ///< A black list that is imported automatically.

    QX_RECORD(CStkRestrictList, 23402)
};

/// The categories that may and may not be traded.
class QX_API CStkRestrictCategory : public IData {
public:
    std::vector<int> white;
    std::vector<int> black;

    QX_RECORD(CStkRestrictCategory, 23403)
};

/// What a securities account may trade.
class QX_API CStkConfigAccount : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    CStkBasicRC m_default;
    CStkRestrictList stocks;
    CStkRestrictCategory category;
    std::string m_strAccountName;
    bool m_bNoSellLimit = false;  ///< Leaves selling unrestricted.

    QX_KEYED_RECORD(CStkConfigAccount, 23404, m_accountInfo)
};

/// What a futures account may trade. Not to be confused with CFtConfigAccount, its whole configuration.
class QX_API CFutureConfigAccount : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    CStkRestrictList stocks;  ///< The futures, despite the name.
    CStkRestrictCategory category;
    bool m_bNoSellLimit = false;  ///< Leaves selling unrestricted.

    QX_KEYED_RECORD(CFutureConfigAccount, 23458, m_accountInfo)
};

/// Caps an account's number of orders and of open compacts (the debts of credit trading).
class QX_API CStkNumericCompliance : public IData {
public:
    bool m_bCheckAccountMaxOrderTimes = false;
    int m_nAccountMaxOrderTimes = kUnsetInt;
    bool m_bIsOnlyWaring = false;
    bool m_bCheckFinUnClosedCompactNum = false;
    int m_nFinUnClosedCompactNum = kUnsetInt;
    bool m_bCheckSloUnClosedCompactNum = false;
    int m_nSloUnClosedCompactNum = kUnsetInt;

    QX_RECORD(CStkNumericCompliance, 23449)
};

/// The buy-back rules of one security. Each switch enables the values that follow it. It has no key.
class QX_API CBuyBackRCConfig : public IData {
public:
    std::string m_strMarket;
    std::string m_strCode;
    bool m_bOrderPriceLimit = false;
    double m_dLowOrderPrice = kUnsetDouble;  ///< The lowest order price; m_dUpOrderPrice is the highest.
    double m_dUpOrderPrice = kUnsetDouble;
    bool m_bNonTradeDate = false;
    std::string m_strNonTradeDate;
    bool m_b5DayBuybackNum = false;
    int m_n5DayBuybackNum = kUnsetInt;
    int m_n4DayBuybackNum = kUnsetInt;
    bool m_bSingleUpLimit = false;
    int m_nSingleUpLimit = kUnsetInt;  ///< An upper limit.
    bool m_b90DayTotalSellProportion = false;
    double m_d90DayTotalSellProportion = kUnsetDouble;
    int m_n89DayTotalSellNum = kUnsetInt;
    bool m_bHoldStockDownLimit = false;
    int m_nHoldStockDownLimit = kUnsetInt;  ///< The least that must be held.
    bool m_bSellNumProportion = false;
    double m_dSellNumProportion = kUnsetDouble;

    // Initial positions, under no switch.
    int m_nIniPosition = kUnsetInt;
    int m_nCurrentIniPosition = kUnsetInt;

    QX_RECORD(CBuyBackRCConfig, 23478)
};

}  // namespace qxservice
