#include <qxservice/framework/schema.h>
#include <qxservice/stockoption/funds.h>

namespace qxservice {

QX_SCHEMA(StockOptionQueryFundReq) {
    QX_FIELD(1, userID);
    QX_FIELD(2, password);
    QX_FIELD(3, moneyType);
}

QX_SCHEMA(StockOptionQueryFundResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
    QX_FIELD(3, moneyType);
    QX_FIELD(4, currentBalance).label("当前余额");
    QX_FIELD(5, enableBalance).label("可用金额");
    QX_FIELD(6, fetchBalance).label("可取金额");
    QX_FIELD(7, assetBalance).label("总资产");
    QX_FIELD(8, marketValue).label("市值");
    QX_FIELD(9, frozenBalance).label("冻结资金");
    QX_FIELD(10, usedMargin).label("占用保证金");
    QX_FIELD(11, realUsedMargin).label("实时占用保证金");
    QX_FIELD(12, riskDegree).label("风险度");
    QX_FIELD(13, realRiskDegree).label("实时风险度");
    QX_FIELD(14, enableMargin).label("可用保证金");
    QX_FIELD(15, staticHoldMargin).label("静态持仓占用保证金");
    QX_FIELD(16, realHoldMargin).label("实时持仓占用保证金");
    QX_FIELD(17, fundBalance).label("现金资产");
}

QX_SCHEMA(StockOptionQueryLockPositionReq) {
    QX_FIELD(1, userID);
    QX_FIELD(2, password);
    QX_FIELD(3, exchangeType);
    QX_FIELD(4, stockCode);
    QX_FIELD(5, queryDirection);
    QX_FIELD(6, requestNum).label("请求数目，默认50，超过1000按1000条出来");
    QX_FIELD(7, positionStr);
}

QX_SCHEMA(StockOptionQueryLockPositionResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
    QX_FIELD(3, exchangeType).label("交易类别");
    QX_FIELD(4, exchangeName).label("证券账号");  // "Securities account": at odds with the name, and kept.
    QX_FIELD(5, stockCode).label("证券代码");
    QX_FIELD(6, stockName).label("证券名称");
    QX_FIELD(7, lockAmount).label("锁定量");
    QX_FIELD(8, unlockAmount).label("未锁定量");
    QX_FIELD(9, coveredAmount).label("备兑量");
    QX_FIELD(10, totalAmount).label("总持仓量");
    QX_FIELD(11, positionStr).label("记录序列号");
}

QX_SCHEMA(StockOptionQueryExerciseDetailReq) {
    QX_FIELD(1, userID);
    QX_FIELD(2, password);
    QX_FIELD(3, exchangeType);
    QX_FIELD(4, moneyType);
    QX_FIELD(5, contractCode);
    QX_FIELD(6, undlCode).label("标的证券");
    QX_FIELD(7, CPFlag).label("期权C/P标志");
    QX_FIELD(8, coveredFlag).label("备兑标记");
    QX_FIELD(9, execSide).label("行权方向");
    QX_FIELD(10, queryDirection);
    QX_FIELD(11, requestNum).label("请求数目，默认50，超过1000按1000条出来");
    QX_FIELD(12, positionStr);
    QX_FIELD(13, startDate);
    QX_FIELD(14, endDate);
}

QX_SCHEMA(StockOptionQueryExerciseDetailResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
    QX_FIELD(3, exchangeType).label("交易类别");
    QX_FIELD(4, exchangeName).label("证券账号");  // "Securities account": at odds with the name, and kept.
    QX_FIELD(5, contractAccount).label("合约账号");
    QX_FIELD(6, moneyType);
    QX_FIELD(7, contractCode);
    QX_FIELD(8, contractName);
    QX_FIELD(9, coveredFlag).label("备兑标记");
    QX_FIELD(10, undlCode).label("标的证券");
    QX_FIELD(11, undlName).label("标的证券名称");
    QX_FIELD(12, contractNum).label("指派合约数量");
    QX_FIELD(13, undlNum).label("标的证券收付数量");
    QX_FIELD(14, execBalance).label("收付金额");
    QX_FIELD(15, execPrice).label("行权价");
    QX_FIELD(16, execSide).label("行权方向");
    QX_FIELD(17, positionStr).label("记录序列号");
}

}  // namespace qxservice
