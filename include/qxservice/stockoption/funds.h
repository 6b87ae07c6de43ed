#pragma once

// An account's money, its locked shares, and what exercises move in and out of it.

#include <qxservice/framework/record.h>
#include <qxservice/stockoption/fwd.h>

#include <string>

namespace qxservice {

/// Asks for an account's funds in one currency.
class QX_API StockOptionQueryFundReq : public IData {
public:
    std::string userID;
    std::string password;
    std::string moneyType;

    QX_RECORD(StockOptionQueryFundReq, 2712)
};

/// An account's funds and margin in one currency.
class QX_API StockOptionQueryFundResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string moneyType = "0";
    double currentBalance = kUnsetDouble;
    double enableBalance = kUnsetDouble;
    double fetchBalance = kUnsetDouble;
    double assetBalance = kUnsetDouble;  ///< Total assets.
    double marketValue = kUnsetDouble;
    double frozenBalance = kUnsetDouble;
    double usedMargin = kUnsetDouble;
    double realUsedMargin = kUnsetDouble;
    double riskDegree = kUnsetDouble;
    double realRiskDegree = kUnsetDouble;
    double enableMargin = kUnsetDouble;
    double staticHoldMargin = kUnsetDouble;
    double realHoldMargin = kUnsetDouble;
    double fundBalance = kUnsetDouble;  ///< Cash assets.

    QX_RECORD(StockOptionQueryFundResp, 2713)
};

/// Asks how much of an account's stock is locked.
class QX_API StockOptionQueryLockPositionReq : public IData {
public:
    std::string userID;
    std::string password;
    std::string exchangeType;
    std::string stockCode;
    std::string queryDirection;
    int requestNum = 1000;
    std::string positionStr;

    QX_RECORD(StockOptionQueryLockPositionReq, 2714)
};

/// How much of the holding in one stock is locked, free or used as cover.
class QX_API StockOptionQueryLockPositionResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string exchangeType;
    std::string exchangeName;  ///< The securities account, despite the name.
    std::string stockCode;
    std::string stockName;
    int lockAmount = 0;
    int unlockAmount = 0;  ///< The quantity that is not locked.
    int coveredAmount = 0;
    int totalAmount = 0;
    std::string positionStr;

    QX_RECORD(StockOptionQueryLockPositionResp, 2715)
};

/// Asks for the exercises and assignments of a period.
class QX_API StockOptionQueryExerciseDetailReq : public IData {
public:
    std::string userID;
    std::string password;
    std::string exchangeType;
    std::string moneyType;
    std::string contractCode;
    std::string undlCode;
    std::string CPFlag;
    std::string coveredFlag;
    std::string execSide;
    std::string queryDirection;
    int requestNum = 1000;
    std::string positionStr;
    int startDate = kUnsetInt;
    int endDate = kUnsetInt;

    QX_RECORD(StockOptionQueryExerciseDetailReq, 2716)
};

/// What changes hands through the exercise or assignment of one contract.
class QX_API StockOptionQueryExerciseDetailResp : public IData {
public:
    bool success = false;
    std::string error;
    std::string exchangeType;
    std::string exchangeName;  ///< The securities account, despite the name.
    std::string contractAccount;
    std::string moneyType;
    std::string contractCode;
    std::string contractName;
    std::string coveredFlag;
    std::string undlCode;
    std::string undlName;
    int contractNum = kUnsetInt;  ///< How many contracts were assigned.
    int undlNum = kUnsetInt;  ///< The quantity of the underlying received or delivered.
    double execBalance = kUnsetDouble;  ///< The money received or paid.
    double execPrice = kUnsetDouble;
    std::string execSide;
    std::string positionStr;

    QX_RECORD(StockOptionQueryExerciseDetailResp, 2717)
};

}  // namespace qxservice
