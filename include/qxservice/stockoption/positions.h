#pragma once

// The options that an account holds, singly and in combinations.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/framework/record.h>
#include <qxservice/stockoption/fwd.h>

#include <string>

namespace qxservice {

/// Asks for an account's option positions.
class QX_API StockOptionQueryPositionReq : public IData {
public:
    CAccountInfoPtr accountinfo;
    std::string userID;
    std::string password;
    std::string exchangeType;
    std::string contractCode;
    std::string queryDirection;
    int requestNum = kUnsetInt;
    std::string positionStr;

    QX_RECORD(StockOptionQueryPositionReq, 2706)
};

/// One option position, with its value and the margin that it ties up.
class QX_API StockOptionQueryPositionResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string positionStr;
    std::string exchangeType;
    std::string contractCode;
    std::string contractName;
    std::string contractAccount;
    std::string sideFlag;
    std::string CPFlag;
    int totalAmt = kUnsetInt;
    int enableAmount = kUnsetInt;
    double lastPrice = kUnsetDouble;
    double marketValue = kUnsetDouble;
    double costBalance = kUnsetDouble;  ///< The total cost.
    double costPrice = kUnsetDouble;
    double income = kUnsetDouble;  ///< Profit or loss.
    double incomeRate = kUnsetDouble;  ///< Profit or loss as a ratio.
    double margin = kUnsetDouble;
    std::string exerciseData;  ///< A date, despite the spelling: when the right to exercise expires.
    std::string undlCode;
    std::string undlName;
    int coveredAmount = kUnsetInt;
    std::string coveredFlag;
    double exercisePrice = kUnsetDouble;
    double marginRatio = kUnsetDouble;
    double stockLastPrice = kUnsetDouble;  ///< Of the underlying.
    double marginPerHand = kUnsetDouble;  ///< The margin per unit.
    double amountPerHand = kUnsetDouble;  ///< The contract multiplier.
    double staticHoldMargin = kUnsetDouble;
    double realHoldMargin = kUnsetDouble;
    int enableExerciseAmount = kUnsetInt;
    int combUsedAmount = kUnsetInt;  ///< The quantity tied up in combinations.
    double avgOpenPrice = kUnsetDouble;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_RECORD(StockOptionQueryPositionResp, 2707)
};

/// Asks for the combinations that an account holds.
class QX_API StockOptionQueryCombPositionReq : public IData {
public:
    CAccountInfoPtr accountinfo;
    std::string userID;
    std::string password;
    std::string exchangeType;
    int requestNum = 1000;
    std::string positionStr;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_RECORD(StockOptionQueryCombPositionReq, 2753)
};

/// A position in a combination of two contracts.
class QX_API StockOptionQueryCombPositionResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string exchangeType;
    std::string exchangeName;
    std::string contractAccount;
    std::string optCombID;
    std::string optCombCode;
    std::string optCombCodeName;
    int currentAmt = kUnsetInt;
    int enableAmount = kUnsetInt;

    // The first leg.
    std::string firstCode;
    std::string firstCodeType;
    std::string firstCodeName;
    std::string firstCodePosType;
    int firstCodeAmt = kUnsetInt;

    // The second leg.
    std::string secondCode;
    std::string secondCodeType;
    std::string secondCodeName;
    std::string secondCodePosType;
    int secondCodeAmt = kUnsetInt;

    double combBailBalance = 0.0;  ///< The margin of the combination.
    std::string positionStr;

    QX_RECORD(StockOptionQueryCombPositionResp, 2754)
};

}  // namespace qxservice
