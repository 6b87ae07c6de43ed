#pragma once

// Strategy runs, usage statistics, bank transfers and what else is kept about a user.

#include <qxservice/baserecords/enums.h>
#include <qxservice/clientservice/fwd.h>
#include <qxservice/framework/record.h>

#include <string>
#include <utility>

namespace qxservice {

/// How a trading formula performed in one run or back-test.
class QX_API CTradeStrategyHistoryData : public IData {
public:
    std::string m_strFormulaName;
    int m_nStartTime = kUnsetInt;  ///< The creation time, not the start of m_timeRange.
    std::pair<int, int> m_timeRange{0, 0};
    int m_nPeriod = kUnsetInt;
    std::string m_strStock;  ///< The instrument of the main chart.
    bool m_bBackTest = false;
    double m_dAnnualReturn = kUnsetDouble;
    double m_dAnnualReturnBen = kUnsetDouble;  ///< The benchmark's annual return.
    double m_dMaxDrawBack = kUnsetDouble;  ///< The maximum drawdown, as a ratio.
    double m_dWinrate = kUnsetDouble;
    std::string m_strContent;
    bson::BSONObj m_bsonFormulaDetail;  ///< The formula's configuration.

    QX_KEYED_RECORD(CTradeStrategyHistoryData, 9006, m_strFormulaName, m_nStartTime, m_nPeriod, m_strStock, m_bBackTest)
};

/// The history entry for one run of a strategy model: who ran it, where and when.
class QX_API CModelHistroyRunDetail : public IData {
public:
    std::string m_strModelName;
    std::string m_strUserName;
    std::string m_strIP;
    std::string m_strMac;
    std::string m_startTime;
    std::string m_endTime;
    std::string m_md5Value;  ///< Of the DLL that ran.
    bool m_bSave = false;  ///< Whether to upload and keep that DLL.

    QX_RECORD(CModelHistroyRunDetail, 9027)
};

/// The parameters of one of a user's Python strategies.
class QX_API CPythonParam : public IData {
public:
    int m_nUserid = kUnsetInt;
    std::string m_strName;  ///< The strategy's name.
    std::string m_strParam;

    QX_KEYED_RECORD(CPythonParam, 9026, m_nUserid, m_strName)
};

/// One day's totals of logins and trading.
class QX_API CLoginAndTradeInfo : public IData {
public:
    std::string m_strDate;
    int m_nLoginUserNum = kUnsetInt;
    int m_nTradeUserNum = kUnsetInt;
    int m_nLoginActNum = kUnsetInt;
    int m_nTradeActNum = kUnsetInt;
    double m_dFundAmount = kUnsetDouble;
    long long m_nOrderNum = kUnsetLongLong;
    long long m_nOrderVol = kUnsetLongLong;
    double m_dOrderAmount = kUnsetDouble;
    long long m_nDealNum = kUnsetLongLong;
    long long m_nDealVol = kUnsetLongLong;
    double m_dDealAmount = kUnsetDouble;

    QX_KEYED_RECORD(CLoginAndTradeInfo, 9029, m_strDate)
};

/// One day's trading totals for one account.
class QX_API CActTradeInfo : public IData {
public:
    std::string m_strActKey;
    std::string m_strDate;
    std::string m_strUser;
    long long m_nOrderNum = kUnsetLongLong;
    long long m_nOrderVol = kUnsetLongLong;
    double m_dOrderAmount = kUnsetDouble;
    long long m_nDealNum = kUnsetLongLong;
    long long m_nDealVol = kUnsetLongLong;
    double m_dDealAmount = kUnsetDouble;

    QX_KEYED_RECORD(CActTradeInfo, 9030, m_strActKey, m_strDate)
};

/// A statement entry for one transfer between a bank and a securities account.
class QX_API CTransferStream : public IData {
public:
    std::string m_strDate;
    std::string m_strTime;
    std::string m_strTransferNo;
    ETransDirection m_eTransferDirection{'1'};
    std::string m_strBankNo;  ///< Identifies the bank.
    std::string m_strBankName;
    std::string m_strBankAccount;
    EMoneyType m_eMoneyType{'0'};  ///< The currency.
    std::string m_strAccountID;
    double m_dBalance = kUnsetDouble;  ///< The sum transferred.
    std::string m_strRemark;

    QX_KEYED_RECORD(CTransferStream, 9008, m_strDate, m_strTransferNo, m_strBankNo, m_strBankAccount, m_strAccountID)
};

/// Asks for a user's client log to be uploaded.
class QX_API CGetLogInfo : public IData {
public:
    std::string m_strUserName;
    std::string m_LogDate;
    std::string m_startTime;
    std::string m_endTime;
    ELogType m_eLogType{-1};
    EGetType m_eGetType{-1};  ///< How it is fetched.
    std::string m_strIP;  ///< With m_strPort, where to upload it.
    std::string m_strPort;

    QX_RECORD(CGetLogInfo, 9023)
};

/// Links a user to a lender's code.
class QX_API CUserLendingCodeInfo : public IData {
public:
    int m_nUserId = kUnsetInt;
    std::string m_strUserName;
    std::string m_strLendingCode;

    QX_KEYED_RECORD(CUserLendingCodeInfo, 9041, m_nUserId, m_strLendingCode)
};

}  // namespace qxservice
