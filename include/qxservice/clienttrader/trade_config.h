#pragma once

// Commands, categories, message options, and the request that updates the trading configuration.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/baserecords/risk_limits.h>
#include <qxservice/baserecords/securities.h>
#include <qxservice/baserecords/trading.h>
#include <qxservice/clienttrader/fwd.h>
#include <qxservice/clienttrader/group_rules.h>
#include <qxservice/framework/record.h>
#include <qxservice/platform/error.h>
#include <qxservice/riskcontrol/futures_accounts.h>

#include <string>
#include <vector>

namespace qxservice {

/// A command to be run as a task over weighted accounts.
class QX_API CTaskOrderParam : public IData {
public:
    std::vector<CAccountInfoPtr> account;
    EPositionType positionType{-1};
    std::vector<int> weights;
    COrderCommandPtr param;

    QX_RECORD(CTaskOrderParam, 7108)
};

/// The outcome of testing a command.
class QX_API COrderCommandTestInfo : public IData {
public:
    COrderCommandPtr m_cmd;
    std::vector<utils::QXErrorPtr> m_testResults;  ///< One for each of the command's parameters.
    std::vector<utils::QXErrorPtr> m_overallResults;  ///< For the command as a whole.
    int m_nID = kUnsetInt;

    QX_KEYED_RECORD(COrderCommandTestInfo, 7124, m_nID)
};

/// A command before and after a change.
class QX_API CRecordChangeCommand : public IData {
public:
    int m_nCommandId = kUnsetInt;
    COrderCommandPtr m_oldCommandPtr;
    COrderCommandPtr m_newCommandPtr;
    int m_startTime = kUnsetInt;
    int m_endTime = kUnsetInt;

    QX_KEYED_RECORD(CRecordChangeCommand, 7136, m_nCommandId)
};

/// One security of a category.
class QX_API CCategoryItemInfo : public IData {
public:
    int m_nID = kUnsetInt;  ///< The number of the sub-category.
    int m_nCategoryId = kUnsetInt;
    std::string m_strMarket;
    std::string m_strMarketName;
    std::string m_strCode;
    std::string m_strCodeName;  ///< The security's name.

    QX_KEYED_RECORD(CCategoryItemInfo, 7133, m_nID)
};

/// A category put together from system categories and single stocks. It has no key.
class QX_API CSysCategoryGroup : public IData {
public:
    int m_nID = kUnsetInt;
    std::vector<int> m_categoryList;  ///< The ids of the system categories.
    std::vector<CStockInfo> m_stockList;

    QX_RECORD(CSysCategoryGroup, 7156)
};

/// A category defined by a logical expression. It has no key.
class QX_API CSysCategoryLogicGroup : public IData {
public:
    int m_nID = kUnsetInt;
    std::string m_strLogicExpression;

    QX_RECORD(CSysCategoryLogicGroup, 7158)
};

/// A category drawn from a base category by a range of values of an index.
class QX_API CConditionalCategory : public IData {
public:
    int m_nId = kUnsetInt;
    int m_nType = kUnsetInt;
    int m_nBaseCategoryId = kUnsetInt;
    int m_nIndexId = kUnsetInt;
    CValueRange m_valueRange;
    std::string m_strIndex;
    int m_nDur = kUnsetInt;  ///< A duration.

    QX_KEYED_RECORD(CConditionalCategory, 7157, m_nId, m_nType, m_nBaseCategoryId, m_nIndexId)
};

/// The options of a message about a rule.
class QX_API CMsgOption : public IData {
public:
    bool isProportion = false;
    bool isMultipled = false;
    bool isPolling = false;
    bool isPositiveTrend = false;
    bool netValueDisplay = false;
    std::string typeName;
    int nProductId = kUnsetInt;
    int nAssetsRcId = kUnsetInt;
    bool isSingle = false;
    bool isOnlyWarning = false;
    std::string key;  ///< An ordinary field: the record has no key.

    QX_RECORD(CMsgOption, 7153)
};

/// Asks to update the client's accounts, account groups, brokers and commissions.
class QX_API UpdateTradeConfigReq : public IData {
public:
    std::vector<CAccountInfo> accounts;
    std::vector<CFtConfigAccount> accountConfigs;
    std::vector<CFtConfigAccountGroup> groups;
    std::vector<CBrokerInfo> brokers;
    std::vector<AccountCommissionInfoPtr> commissionInfos;

    QX_RECORD(UpdateTradeConfigReq, 7149)
};

}  // namespace qxservice
