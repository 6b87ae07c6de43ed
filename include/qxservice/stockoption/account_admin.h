#pragma once

// Looking after an account: its password, contract accounts, due dates, overall funds and new business.

#include <qxservice/baserecords/enums.h>
#include <qxservice/framework/record.h>
#include <qxservice/stockoption/fwd.h>

#include <string>

namespace qxservice {

/// Asks for an account's business from a given serial number on. It has no response type of its own.
class QX_API StockOptionQueryBizIncReq : public IData {
public:
    std::string fundAccount;
    std::string password;  ///< Not every counter uses it.
    std::string positionStr;  ///< The serial number to start from.
    int requestNum = 2000;
    std::string exchangeType;  ///< Only some counters need it; for the others it may stay empty.
    EQueryBizMod queryType{0};
    std::string cancelFlag = "0";

    QX_RECORD(StockOptionQueryBizIncReq, 2736)
};

/// Asks to give a fund account a new password.
class QX_API StockOptionUpdateTradingAccountPasswordReq : public IData {
public:
    std::string fundAccount;
    std::string oldPwd;
    std::string newPwd;

    QX_RECORD(StockOptionUpdateTradingAccountPasswordReq, 2741)
};

/// The outcome of a change of password.
class QX_API StockOptionUpdateTradingAccountPasswordResp : public IData {
public:
    bool success = false;
    std::string error;

    QX_RECORD(StockOptionUpdateTradingAccountPasswordResp, 2742)
};

/// Asks for a user's contract account in one market.
class QX_API StockOptionQueryContractAccountReq : public IData {
public:
    std::string userID;
    std::string password;
    std::string exchangeType;

    QX_RECORD(StockOptionQueryContractAccountReq, 2743)
};

/// The contract account through which a user trades options in one market.
class QX_API StockOptionQueryContractAccountResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string exchangeType;
    std::string exchangeName;  ///< The securities account, despite the name.
    std::string contractAccount;

    QX_RECORD(StockOptionQueryContractAccountResp, 2744)
};

/// Asks when an account and its holder's risk level expire.
class QX_API StockOptionQueryDueDateReq : public IData {
public:
    std::string fundAccount;
    std::string password;

    QX_RECORD(StockOptionQueryDueDateReq, 2751)
};

/// When an account and its holder's risk level expire. The account is no part of the key.
class QX_API StockOptionQueryDueDateResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string fundAccount;
    std::string dueDate;
    std::string idNum;  ///< The number of the holder's identity document. It shows in the key text.
    int riskLevel = kUnsetInt;
    std::string riskLevelDueDate;

    QX_KEYED_RECORD(StockOptionQueryDueDateResp, 2752, idNum, riskLevel)
};

/// Asks for an account's combined funds in one currency.
class QX_API StockOptionQueryComFundReq : public IData {
public:
    std::string userID;  ///< The fund account.
    std::string password;  ///< The trading password.
    std::string moneyType;
    std::string branchNo;

    QX_RECORD(StockOptionQueryComFundReq, 2757)
};

/// An account's combined funds in one currency, debts and investments included.
class QX_API StockOptionQueryComFundResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string moneyType = "0";
    double currentBalance = kUnsetDouble;
    double enableBalance = kUnsetDouble;
    double fetchBalance = kUnsetDouble;
    double interest = kUnsetDouble;  ///< Not yet credited.
    double marketValue = kUnsetDouble;
    double assetBalance = kUnsetDouble;  ///< Total assets.
    double debt = 0.0;
    double financialMoney = 0.0;  ///< Held in wealth-management products.

    QX_RECORD(StockOptionQueryComFundResp, 2758)
};

}  // namespace qxservice
