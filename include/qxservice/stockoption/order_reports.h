#pragma once

// Orders and deals as the counter reports them, on request or unasked.

#include <qxservice/framework/record.h>
#include <qxservice/stockoption/fwd.h>

#include <string>

namespace qxservice {

/// Asks for an account's orders.
class QX_API StockOptionQueryOrderReq : public IData {
public:
    std::string userID;
    std::string password;
    std::string exchangeType;
    std::string contractCode;
    std::string queryDirection;
    int requestNum = 50;
    std::string positionStr;

    QX_RECORD(StockOptionQueryOrderReq, 2708)
};

/// One order and how far it has been filled.
class QX_API StockOptionQueryOrderResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string positionStr;
    std::string orderRef;
    std::string entrustNo;
    std::string exchangeType;
    std::string contractCode;
    std::string contractName;
    std::string contractAccount;
    std::string entrustBS;
    std::string entrustBSName;
    std::string entrustType;
    std::string entrustTypeName;
    std::string openFlag;
    std::string coveredFlag;
    double entrustPrice = kUnsetDouble;
    int entrustAmount = kUnsetInt;
    int bizAmount = kUnsetInt;
    int cancelAmount = kUnsetInt;  ///< The quantity cancelled so far.
    double bizPrice = kUnsetDouble;
    double bizBalance = kUnsetDouble;
    int entrustDate = kUnsetInt;
    int entrustTime = kUnsetInt;
    std::string cancelFlag = "0";
    std::string undlCode;
    std::string undlName;
    std::string entrustProp = "0";
    std::string entrustPropName;
    std::string entrustStatus;
    std::string entrustStatusName;
    std::string cancelInfo;  ///< Why the order was rejected.
    double tradeAmount = -1.0;  ///< The value filled so far: money, not a quantity.
    std::string combID;
    std::string orderNo;  ///< The serial number of the order's agreement; not the same as entrustNo.

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_KEYED_RECORD(StockOptionQueryOrderResp, 2709, entrustNo, exchangeType, contractCode)
};

/// Asks for an account's deals.
class QX_API StockOptionQueryBusinessReq : public IData {
public:
    std::string userID;
    std::string password;
    std::string exchangeType;
    std::string contractCode;
    std::string queryDirection;
    int requestNum = 1000;
    std::string positionStr;

    QX_RECORD(StockOptionQueryBusinessReq, 2710)
};

/// One deal, with the order that it fills.
class QX_API StockOptionQueryBusinessResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string bizNo;
    std::string entrustNo;
    std::string exchangeType;
    std::string exchangeName;  ///< Labelled as the securities account.
    std::string contractAccount;
    std::string contractCode;
    std::string contractName;
    std::string entrustBS;
    std::string entrustBSName;
    std::string entrustType;
    std::string entrustTypeName;
    std::string openFlag;
    std::string coveredFlag;
    double entrustPrice = kUnsetDouble;
    int entrustAmount = kUnsetInt;
    double bizPrice = kUnsetDouble;
    int bizAmount = kUnsetInt;
    double bizBalance = kUnsetDouble;
    int cancelAmount = kUnsetInt;  ///< The quantity cancelled so far.
    int bizDate = kUnsetInt;
    int bizTime = kUnsetInt;
    std::string entrustProp = "0";
    std::string entrustPropName;
    std::string cancelFlag = "0";
    std::string undlCode;
    std::string undlName;
    std::string positionStr;
    std::string orderRef;
    std::string combID;
    std::string orderNo;  ///< The serial number of the order's agreement; not the same as entrustNo.
    std::string cancelInfo;  ///< Why the order was rejected.

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_KEYED_RECORD(StockOptionQueryBusinessResp, 2711, bizNo, entrustNo, exchangeType)
};

/// An order report that the counter sends unasked. It is keyed like its base, whose genKey() and genHashKey() are the
/// ones to call: its own take no values and give no key.
class QX_API StockOptionPushOrderResp : public StockOptionQueryOrderResp {
    QX_RECORD(StockOptionPushOrderResp, 2749)
};

/// A deal report that the counter sends unasked. It is keyed like its base, whose genKey() and genHashKey() are the
/// ones to call: its own take no values and give no key.
class QX_API StockOptionPushBusinessResp : public StockOptionQueryBusinessResp {
    QX_RECORD(StockOptionPushBusinessResp, 2750)
};

}  // namespace qxservice
