/*
 * Describes the queries for single option positions and for combined ones, with their replies. The
 * position reply and the combined-position request also have a toLogStream, which writes chosen
 * members in schema order and returns the stream for chaining. Those lists are separate from the
 * schemas, so a new member has to be added in both places if it is to be logged.
 */
#include <qxservice/framework/log_text.h>
#include <qxservice/framework/schema.h>
#include <qxservice/stockoption/positions.h>

namespace qxservice {

QX_SCHEMA(StockOptionQueryPositionReq) {
    QX_FIELD(1, accountinfo);
    QX_FIELD(2, userID);
    QX_FIELD(3, password);
    QX_FIELD(4, exchangeType);
    QX_FIELD(5, contractCode);
    QX_FIELD(6, queryDirection);
    QX_FIELD(7, requestNum).label("请求数目，默认50，超过1000按1000条出来");
    QX_FIELD(8, positionStr);
}

// Of the margin fields, the labels set marginPerHand apart as margin per unit, staticHoldMargin as
// margin held by the static position and realHoldMargin as margin held by the position in real
// time.
QX_SCHEMA(StockOptionQueryPositionResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
    QX_FIELD(3, positionStr);
    QX_FIELD(4, exchangeType);
    QX_FIELD(5, contractCode);
    QX_FIELD(6, contractName);
    QX_FIELD(7, contractAccount).label("合约账号");
    QX_FIELD(8, sideFlag);
    QX_FIELD(9, CPFlag).label("期权C/P标志");
    QX_FIELD(10, totalAmt);
    QX_FIELD(11, enableAmount);
    QX_FIELD(12, lastPrice).label("最新价");
    QX_FIELD(13, marketValue).label("市值");
    QX_FIELD(14, costBalance).label("成本总额");
    QX_FIELD(15, costPrice).label("成本价");
    QX_FIELD(16, income).label("盈亏");
    QX_FIELD(17, incomeRate).label("盈亏比例");
    QX_FIELD(18, margin).label("保证金");
    // The label reads "exercise expiry date", so the member holds a date although its name ends in
    // Data.
    QX_FIELD(19, exerciseData).label("行权到期日");
    QX_FIELD(20, undlCode).label("标的证券");
    QX_FIELD(21, undlName).label("标的证券名称");
    QX_FIELD(22, coveredAmount).label("备兑数量");
    QX_FIELD(23, coveredFlag).label("备兑标记");
    QX_FIELD(24, exercisePrice).label("行权价格");
    QX_FIELD(25, marginRatio).label("保证金比率");
    QX_FIELD(26, stockLastPrice).label("标的证券最新价");
    QX_FIELD(27, marginPerHand).label("单位保证金");
    QX_FIELD(28, amountPerHand).label("合约乘数");
    // The label calls this the contract multiplier, not a quantity held.
    QX_FIELD(29, staticHoldMargin).label("静态持仓占用保证金");
    QX_FIELD(30, realHoldMargin).label("实时持仓占用保证金");
    QX_FIELD(31, enableExerciseAmount).label("可行权量");
    QX_FIELD(32, combUsedAmount).label("期权组合占用数量");
    QX_FIELD(33, avgOpenPrice).label("开仓均价");
}

// Writes 25 of the 33 members. success, error, contractName, CPFlag, costPrice, incomeRate,
// undlName and avgOpenPrice are left out. Unlike the order reply, it logs contractAccount and sets
// no shortened tags.
bson::StringBuilder& StockOptionQueryPositionResp::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(positionStr);
    QX_LOG(exchangeType);
    QX_LOG(contractCode);
    QX_LOG(contractAccount);
    QX_LOG(sideFlag);
    QX_LOG(totalAmt);
    QX_LOG(enableAmount);
    QX_LOG(lastPrice);
    QX_LOG(marketValue);
    QX_LOG(costBalance);
    QX_LOG(income);
    QX_LOG(margin);
    QX_LOG(exerciseData);
    QX_LOG(undlCode);
    QX_LOG(coveredAmount);
    QX_LOG(coveredFlag);
    QX_LOG(exercisePrice);
    QX_LOG(marginRatio);
    QX_LOG(stockLastPrice);
    QX_LOG(marginPerHand);
    QX_LOG(amountPerHand);
    QX_LOG(staticHoldMargin);
    QX_LOG(realHoldMargin);
    QX_LOG(enableExerciseAmount);
    QX_LOG(combUsedAmount);
    return out;
}

QX_SCHEMA(StockOptionQueryCombPositionReq) {
    QX_FIELD(1, accountinfo);
    QX_FIELD(2, userID);
    QX_FIELD(3, password);
    QX_FIELD(4, exchangeType);
    QX_FIELD(5, requestNum);
    QX_FIELD(6, positionStr);
}

// Writes every member of the request but password. Keep that gap in mind when bringing this list
// into line with the schema.
bson::StringBuilder& StockOptionQueryCombPositionReq::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(accountinfo);
    QX_LOG(userID);
    QX_LOG(exchangeType);
    QX_LOG(requestNum);
    QX_LOG(positionStr);
    return out;
}

// Fields 11 to 15 describe the first contract of the combination and 16 to 20 the second, in the
// same order: code, type, name, position type, amount. A field of the second is thus its partner's
// number plus 5, as firstCodeAmt is 15 and secondCodeAmt 20.
QX_SCHEMA(StockOptionQueryCombPositionResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
    QX_FIELD(3, exchangeType);
    QX_FIELD(4, exchangeName);
    QX_FIELD(5, contractAccount);
    QX_FIELD(6, optCombID);
    QX_FIELD(7, optCombCode);
    QX_FIELD(8, optCombCodeName);
    QX_FIELD(9, currentAmt);
    QX_FIELD(10, enableAmount);
    QX_FIELD(11, firstCode);
    QX_FIELD(12, firstCodeType);
    QX_FIELD(13, firstCodeName);
    QX_FIELD(14, firstCodePosType);
    QX_FIELD(15, firstCodeAmt);
    QX_FIELD(16, secondCode);
    QX_FIELD(17, secondCodeType);
    QX_FIELD(18, secondCodeName);
    QX_FIELD(19, secondCodePosType);
    QX_FIELD(20, secondCodeAmt);
    QX_FIELD(21, combBailBalance);
    QX_FIELD(22, positionStr);
}

}  // namespace qxservice
