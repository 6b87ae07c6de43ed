#pragma once

// Moving money to and from a fund account, and the banks on the other side.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/framework/record.h>
#include <qxservice/stockoption/fwd.h>

#include <string>

namespace qxservice {

/// Asks with which banks a fund account can exchange money.
class QX_API StockOptionQueryTransferBanksReq : public IData {
public:
    std::string fundAccount;
    std::string password;
    std::string branchNo;
    std::string moneyType;
    std::string bankNo;
    std::string machineInfo;

    QX_RECORD(StockOptionQueryTransferBanksReq, 2724)
};

/// One bank account that is linked to the fund account.
class QX_API StockOptionQueryTransferBanksResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string moneyType;
    std::string bankNo;
    std::string bankAccount;
    std::string bankName;

    QX_RECORD(StockOptionQueryTransferBanksResp, 2725)
};

/// Asks to move money between a fund account and a bank account.
class QX_API StockOptionTransferReq : public IData {
public:
    std::string fundAccount;
    std::string password;
    std::string bankNo;
    std::string transferDirection;
    std::string moneyType;
    double occurBalance = kUnsetDouble;
    std::string branchNo;
    std::string bankAccount;
    std::string bankPwd;
    std::string machineInfo;

    QX_RECORD(StockOptionTransferReq, 2726)
};

/// Whether the counter took a bank transfer, and under which number.
class QX_API StockOptionTransferResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string serialNo;

    QX_RECORD(StockOptionTransferResp, 2727)
};

/// Asks for the bank transfers of a period, page by page.
class QX_API StockOptionQueryTransferSerialReq : public IData {
public:
    std::string fundAccount;
    std::string password;
    std::string branchNo;
    int startDate = kUnsetInt;
    int endDate = kUnsetInt;
    std::string transferDirection;
    std::string bankAccount;
    std::string bankNo;
    int requestNum = kUnsetInt;
    std::string positionStr;
    std::string machineInfo;

    QX_RECORD(StockOptionQueryTransferSerialReq, 2728)
};

/// One bank transfer and its status. The account stands second in the key, after the bank.
class QX_API StockOptionQueryTransferSerialResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string bankNo;
    std::string entrustNo;
    std::string sourceFlag;
    std::string moneyType;
    std::string moneyName;
    double occurBalance = kUnsetDouble;  ///< Labelled as a balance here.
    int entrustTime = kUnsetInt;
    std::string cancelInfo;
    CAccountInfoPtr m_accountInfo;
    int transferDate = kUnsetInt;
    int transferTime = kUnsetInt;
    std::string serialNo;
    std::string transferDirection;
    std::string transferDirectionName;
    double transferBalance = kUnsetDouble;  ///< The sum transferred.
    std::string bankAccount;
    std::string bankName;
    std::string remark;
    std::string positionStr;
    std::string fundAccount;
    std::string brokerName;
    std::string accountName;
    std::string transferDisplayTime;
    std::string transferStatus;
    std::string transferStatusName;
    double postBalance = kUnsetDouble;

    QX_KEYED_RECORD(StockOptionQueryTransferSerialResp, 2729, bankNo, m_accountInfo, transferDate, serialNo,
                    bankAccount)
};

/// Asks for the bank transfers of a past period, without paging.
class QX_API StockOptionQueryHistoryTransferSerialReq : public IData {
public:
    std::string fundAccount;
    std::string password;
    int startDate = kUnsetInt;
    int endDate = kUnsetInt;
    std::string bankNo;
    std::string branchNo;

    QX_RECORD(StockOptionQueryHistoryTransferSerialReq, 2730)
};

/// One past bank transfer. Unlike StockOptionQueryTransferSerialResp it has no key.
class QX_API StockOptionQueryHistoryTransferSerialResp : public IData {
public:
    bool success = false;
    std::string error;
    int date = kUnsetInt;
    int time = kUnsetInt;
    std::string bankNo;
    std::string entrustNo;
    std::string sourceFlag;
    std::string moneyType;
    std::string moneyName;
    double occurBalance = kUnsetDouble;
    std::string remark;

    QX_RECORD(StockOptionQueryHistoryTransferSerialResp, 2731)
};

/// Asks for the balance of a bank account.
class QX_API StockOptionQueryBankAmountReq : public IData {
public:
    std::string fundAccount;
    std::string password;  ///< Labelled as the fund password, as is fundPwd.
    std::string moneyType;
    std::string bankNo;
    std::string bankAccount;
    std::string bankPwd;
    std::string fundPwd;
    std::string machineInfo;

    QX_RECORD(StockOptionQueryBankAmountReq, 2737)
};

/// How much a bank account holds.
class QX_API StockOptionQueryBankAmountResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string fundAccount;
    std::string bankAccount;
    std::string moneyType;
    double balance = kUnsetDouble;
    double enableBalance = kUnsetDouble;  ///< How much of it may be transferred.

    QX_RECORD(StockOptionQueryBankAmountResp, 2738)
};

/// Asks which bank a code stands for.
class QX_API StockOptionQueryBankInfoReq : public IData {
public:
    std::string bankNo;

    QX_RECORD(StockOptionQueryBankInfoReq, 2739)
};

/// The bank that a code stands for.
class QX_API StockOptionQueryBankInfoResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string bankNo;
    std::string bankName;

    QX_RECORD(StockOptionQueryBankInfoResp, 2740)
};

/// Asks to move funds into or out of a fund account, naming no bank. Mind the small o, here and in the response.
class QX_API StockoptionFundTransferReq : public IData {
public:
    std::string userID;  ///< The fund account.
    std::string password;  ///< The fund password.
    std::string moneyType;
    double occurBalance = 0.0;
    std::string transDirection;
    std::string machineInfo;

    QX_RECORD(StockoptionFundTransferReq, 2755)
};

/// The outcome of a fund transfer, with the counter's own error code and message.
class QX_API StockoptionFundTransferResp : public IData {
public:
    bool success = false;
    std::string error;
    int errorNo = kUnsetInt;
    std::string errorInfo;

    QX_RECORD(StockoptionFundTransferResp, 2756)
};

}  // namespace qxservice
