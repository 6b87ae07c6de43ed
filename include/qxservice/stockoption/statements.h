#pragma once

// An account's particulars, its delivery notes and its statement.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/framework/record.h>
#include <qxservice/stockoption/fwd.h>

#include <string>

namespace qxservice {

/// Asks for the particulars of a user's account.
class QX_API StockOptionQueryAccountReq : public IData {
public:
    int accountType = kUnsetInt;
    std::string userName;
    std::string password;
    std::string bankNo;
    std::string exchangeType;

    QX_RECORD(StockOptionQueryAccountReq, 2718)
};

/// Whose account it is, and what the client may do and spend.
class QX_API StockOptionQueryAccountResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string fundAccount;
    std::string clientName;
    std::string exchangeType;
    double enableBalance = kUnsetDouble;
    std::string clientRights;
    int moneyCount = kUnsetInt;  ///< The number of currencies.
    std::string moneyType;
    std::string StockOptionAccount;

    QX_RECORD(StockOptionQueryAccountResp, 2719)
};

/// Asks for the delivery notes of a period.
class QX_API StockOptionQueryDeliveryReq : public IData {
public:
    std::string fundAccount;
    std::string password;
    int startDate = kUnsetInt;
    int endDate = kUnsetInt;
    std::string branchNo;
    std::string StockOptionAccount;
    std::string exchangeType;
    std::string extInst;
    std::string positionStr;
    int requestNum = 1000;

    QX_RECORD(StockOptionQueryDeliveryReq, 2720)
};

/// The delivery note of one deal: what it cost and what the account held afterwards. The key takes the direction from
/// entrustBSName, not from entrustBS, and the account comes last in it.
class QX_API StockOptionQueryDeliveryResp : public IData {
public:
    bool success = false;
    std::string error;
    int bizDate = kUnsetInt;
    int bizTime = kUnsetInt;
    std::string exchangeType;
    std::string exchangeName;
    std::string StockOptionAccount;  ///< The shareholder account.
    std::string StockOptionCode;
    std::string StockOptionName;
    std::string entrustBS;
    std::string entrustBSName;
    double bizAmount = kUnsetDouble;
    double bizPrice = kUnsetDouble;
    double bizBalance = kUnsetDouble;
    double postBalance = kUnsetDouble;
    double postAmount = kUnsetDouble;  ///< The shares held afterwards.
    std::string bizNo;
    double commission = kUnsetDouble;
    double stampTax = kUnsetDouble;
    double transFee = kUnsetDouble;  ///< Sundry other fees.
    std::string entrustNo;
    CAccountInfoPtr m_accountInfo;
    int bizFlag = kUnsetInt;  ///< The kind of transaction, which bizName puts into words.
    std::string bizName;
    std::string positionStr;

    QX_KEYED_RECORD(StockOptionQueryDeliveryResp, 2721, bizDate, bizTime, exchangeType, StockOptionAccount,
                    StockOptionCode, entrustBSName, bizNo, entrustNo, m_accountInfo)
};

/// Asks for an account's statement of a period.
class QX_API StockOptionQueryAccountStatementReq : public IData {
public:
    std::string fundAccount;
    std::string password;
    int startDate = kUnsetInt;
    int endDate = kUnsetInt;
    std::string branchNo;
    std::string StockOptionAccount;
    std::string exchangeType;
    std::string extInst;

    QX_RECORD(StockOptionQueryAccountStatementReq, 2722)
};

/// One movement of money on an account's statement.
class QX_API StockOptionQueryAccountStatementResp : public IData {
public:
    bool success = false;
    std::string error;
    int date = kUnsetInt;  ///< The trading day.
    int serialNo = kUnsetInt;
    int bizFlag = kUnsetInt;  ///< The kind of transaction, which bizName puts into words.
    std::string bizName;
    int bizTime = kUnsetInt;
    std::string moneyType;
    double occurBalance = kUnsetDouble;
    double postBalance = kUnsetDouble;
    std::string exchangeType;
    std::string StockOptionAccount;  ///< The securities account.
    std::string StockOptionCode;  ///< Labelled as a stock code.
    std::string entrustBS;
    std::string entrustBSName;
    double bizAmount = kUnsetDouble;
    double bizPrice = kUnsetDouble;

    QX_KEYED_RECORD(StockOptionQueryAccountStatementResp, 2723, date, serialNo, exchangeType, StockOptionAccount,
                    StockOptionCode)
};

}  // namespace qxservice
