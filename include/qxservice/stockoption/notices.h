#pragma once

// What the counter has to tell a client: changes to contracts, risk messages and cost warnings.

#include <qxservice/framework/record.h>
#include <qxservice/stockoption/fwd.h>

#include <string>

namespace qxservice {

/// Asks how many contracts have changed.
class QX_API StkOptQueryChangeNumReq : public IData {
public:
    std::string fundAccount;

    QX_RECORD(StkOptQueryChangeNumReq, 2759)
};

/// How many contracts have changed, by kind of change.
class QX_API StkOptQueryChangeNumResp : public IData {
public:
    bool success = false;
    std::string error;
    int contractNumNew = kUnsetInt;  ///< Newly listed.
    int contractNumChg = kUnsetInt;  ///< Adjusted.
    int contractNumStop = kUnsetInt;  ///< Suspended.
    int contractNumAbt = kUnsetInt;  ///< Delisted.

    QX_RECORD(StkOptQueryChangeNumResp, 2760)
};

/// Asks which contracts have changed.
class QX_API StkOptQueryChangeInfoReq : public IData {
public:
    std::string contractCode;
    std::string undlCode;
    std::string fundAccount;
    std::string custCode;
    std::string stockAccount;
    std::string positionStr;
    int requestNum = kUnsetInt;

    QX_RECORD(StkOptQueryChangeInfoReq, 2761)
};

/// A change to one contract, with an account's position in it.
class QX_API StkOptQueryChangeInfoResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string contractNum;  ///< The contract's number, not a count.
    std::string changeStatus;
    double balance = kUnsetDouble;  ///< The balance of contracts held.
    std::string posDirection;  ///< The side of the position.
    std::string undlCode;
    std::string stockAccount;
    std::string subAcctCode;
    std::string StockOptionAccount;
    int currentDate = kUnsetInt;  ///< The current trading day.
    int endDate = kUnsetInt;  ///< The last trading day.
    int execDate = kUnsetInt;
    int expireDate = kUnsetInt;
    std::string contractCode;
    std::string custCode;
    std::string fundAccount;
    double enableVolume = kUnsetDouble;

    QX_KEYED_RECORD(StkOptQueryChangeInfoResp, 2762, contractNum, posDirection, undlCode, stockAccount, currentDate,
                    contractCode, fundAccount)
};

/// Asks for a client's current risk messages.
class QX_API StkOptQueryRiskMsgReq : public IData {
public:
    std::string riskFlag;
    std::string noticeBsn;  ///< The batch number; spelt noticeBSN in the response.
    std::string custCode;
    std::string fundAccount;
    std::string moneyType;
    std::string exchangeType;
    std::string stockAccount;
    std::string contractNum;  ///< The contract's number, not a count.
    std::string undlCode;
    std::string readFlag;
    std::string positionStr;
    int requestNum = kUnsetInt;

    QX_RECORD(StkOptQueryRiskMsgReq, 2763)
};

/// A risk message to a client, with any reply.
class QX_API StkOptQueryRiskMsgResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string recNum;  ///< The serial number of the record.
    std::string noticeSN;  ///< The serial number of the message.
    std::string noticeBSN;  ///< Its batch number.
    std::string riskFlag;
    std::string schemaID;  ///< The number of the contingency plan.
    int startDate = kUnsetInt;  ///< With startTime, when the message was created.
    int startTime = kUnsetInt;

    // Whom and what it concerns.
    std::string custCode;
    std::string fundAccount;
    std::string moneyType;
    std::string contractNum;  ///< The contract's number, not a count.
    std::string exchangeType;
    std::string undlCode;
    std::string stockAccount;
    std::string subAcctCode;
    std::string StockOptionAccount;
    std::string userName;  ///< The client's name, not a login.
    std::string mobileNum;
    std::string Email;
    std::string telNum;

    // The message and the client's reply.
    std::string content;
    std::string noticeChnl;  ///< The channel that it is sent through.
    std::string sendType;
    int sendDate = kUnsetInt;
    int sendTime = kUnsetInt;
    std::string readFlag;
    std::string respCont;  ///< The text of the reply.
    int respDate = kUnsetInt;
    int respTime = kUnsetInt;

    QX_KEYED_RECORD(StkOptQueryRiskMsgResp, 2764, recNum, noticeSN, noticeBSN, startDate)
};

/// Asks for a client's risk messages of a past period.
class QX_API StkOptQueryHisRiskMsgReq : public IData {
public:
    std::string riskFlag;
    int startDate = kUnsetInt;
    int endDate = kUnsetInt;
    std::string noticeBsn;  ///< The batch number; spelt noticeBSN in the response.
    std::string custCode;
    std::string fundAccount;
    std::string moneyType;
    std::string exchangeType;
    std::string stockAccount;
    std::string contractNum;  ///< The contract's number, not a count.
    std::string undlCode;
    std::string readFlag;
    std::string positionStr;
    int requestNum = kUnsetInt;

    QX_RECORD(StkOptQueryHisRiskMsgReq, 2765)
};

/// A past risk message. Unlike a current one it lacks the contract and the client's name and contact details.
class QX_API StkOptQueryHisRiskMsgResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string recNum;  ///< The serial number of the record.
    std::string noticeSN;  ///< The serial number of the message.
    std::string noticeBSN;  ///< Its batch number.
    std::string riskFlag;
    std::string schemaID;  ///< The number of the contingency plan.
    int startDate = kUnsetInt;  ///< With startTime, when the message was created.
    int startTime = kUnsetInt;

    // Whom it concerns.
    std::string custCode;
    std::string fundAccount;
    std::string moneyType;
    std::string exchangeType;
    std::string stockAccount;
    std::string subAcctCode;
    std::string StockOptionAccount;

    // The message and the client's reply.
    std::string content;
    std::string noticeChnl;  ///< The channel that it is sent through.
    std::string sendType;
    int sendDate = kUnsetInt;
    int sendTime = kUnsetInt;
    std::string readFlag;
    std::string respCont;  ///< The text of the reply.
    int respDate = kUnsetInt;
    int respTime = kUnsetInt;

    QX_KEYED_RECORD(StkOptQueryHisRiskMsgResp, 2766, recNum, noticeSN, noticeBSN, startDate)
};

/// Asks whether an order calls for a warning about its cost.
class QX_API StkOptQueryCostWarningReq : public IData {
public:
    std::string custCode;
    std::string fundAccount;
    std::string exchangeType;
    std::string stockAccount;
    std::string contractNum;  ///< The contract's number, not a count.
    double entrustPrice = kUnsetDouble;
    int entrustAmount = kUnsetInt;
    int optType = kUnsetInt;  ///< Labelled as the kind of securities business.
    int priceType = kUnsetInt;  ///< Labelled as the action within that business.

    QX_RECORD(StkOptQueryCostWarningReq, 2767)
};

/// The warning about an order's cost, if any. It is keyed by the warning itself, not by the order.
class QX_API StkOptQueryCostWarningResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string remindFlag;
    std::string remindMsg;

    QX_KEYED_RECORD(StkOptQueryCostWarningResp, 2768, remindFlag, remindMsg)
};

}  // namespace qxservice
