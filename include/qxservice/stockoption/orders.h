#pragma once

// Logging in, and placing and cancelling orders singly or in batches.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/framework/record.h>
#include <qxservice/stockoption/fwd.h>

#include <string>

namespace qxservice {

/// The outcome of a login. The request for it is not a type of this module.
class QX_API StockOptionLoginResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string branchNo;
    std::string userID;
    std::string clientName;

    QX_RECORD(StockOptionLoginResp, 2701)
};

/// Places an order, for one contract or for a combination of two.
class QX_API StockOptionOrderReq : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string userID;
    std::string password;

    // The order.
    std::string exchangeType;
    std::string contractCode;
    int entrustAmount = kUnsetInt;
    double entrustPrice = kUnsetDouble;
    std::string entrustBS;
    std::string openFlag;
    std::string entrustType;
    std::string coveredFlag;
    std::string entrustProp;
    double OrderTime = 0.0;
    std::string orderRef;
    std::string machineInfo;

    // For a combination.
    std::string firstSideFlag;
    std::string secondContractCode;
    std::string secondSideFlag;
    std::string combID;

    // Where the order comes from.
    std::string clientOrderNo;
    std::string channelNO;
    std::string AccountID;  ///< For a terminal that connects directly to CTP, as are the next two.
    int PlatformID = kUnsetInt;
    std::string BrokerID;

    QX_RECORD(StockOptionOrderReq, 2702)
};

/// Whether the counter took an order, and under which number.
class QX_API StockOptionOrderResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string entrustNo;
    int ordergroup = kUnsetInt;  ///< The order's batch number.

    QX_RECORD(StockOptionOrderResp, 2703)
};

/// Asks to cancel the order that entrustNo names.
class QX_API StockOptionCancelReq : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string userID;
    std::string password;
    std::string exchangeType;
    std::string entrustNo;
    std::string contractCode;
    std::string orderRef;
    std::string machineInfo;
    std::string entrustType;
    std::string channelNO;
    std::string AccountID;  ///< For a terminal that connects directly to CTP, as are the next two.
    int PlatformID = kUnsetInt;
    std::string BrokerID;

    QX_RECORD(StockOptionCancelReq, 2704)
};

/// The first answer to a cancel, which need not be the final one: see needPush.
class QX_API StockOptionCancelResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string m_orderRef;  ///< The entrustNo of the order to cancel. The caller fills it in, as the counter does not.
    bool needPush = false;  ///< Whether the cancel succeeded will only be known from a pushed report.
    std::string entrustNo;  ///< Must be given when a pushed report decides.

    QX_RECORD(StockOptionCancelResp, 2705)
};

/// Places several orders of one market and direction at once.
class QX_API StockOptionBatchOrderReq : public IData {
public:
    std::string fundAccount;
    std::string exchangeType;
    std::string entrustBS;
    std::string entrustProp;
    std::string content;  ///< The orders, in one text.

    QX_RECORD(StockOptionBatchOrderReq, 2732)
};

/// The outcome of a batch order.
class QX_API StockOptionBatchOrderResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string entrustNo;
    std::string StockOptionCode;

    QX_RECORD(StockOptionBatchOrderResp, 2733)
};

/// Asks to cancel a batch of orders.
class QX_API StockOptionBatchCancelReq : public IData {
public:
    std::string fundAccount;
    std::string exchangeType;
    std::string bizNo;

    QX_RECORD(StockOptionBatchCancelReq, 2734)
};

/// The outcome of a batch cancel.
class QX_API StockOptionBatchCancelResp : public IData {
public:
    bool success = false;
    std::string error;

    QX_RECORD(StockOptionBatchCancelResp, 2735)
};

}  // namespace qxservice
