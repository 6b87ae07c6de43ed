#include <qxservice/framework/schema.h>
#include <qxservice/stockoption/account_admin.h>

namespace qxservice {

QX_SCHEMA(StockOptionQueryBizIncReq) {
    QX_FIELD(1, fundAccount).label("资金账号");
    QX_FIELD(2, password).label("密码，对澜屿无用");
    QX_FIELD(3, positionStr).label("起始序号");
    QX_FIELD(4, requestNum).label("最大条数");
    QX_FIELD(5, exchangeType).labels({"增补字段，棠岭等需要", "不需要的可以填写空"});
    QX_FIELD(6, queryType).label("查询模式");
    QX_FIELD(7, cancelFlag).label("撤单标识");
}

QX_SCHEMA(StockOptionUpdateTradingAccountPasswordReq) {
    QX_FIELD(1, fundAccount).label("资金账号");
    QX_FIELD(2, oldPwd);
    QX_FIELD(3, newPwd);
}

QX_SCHEMA(StockOptionUpdateTradingAccountPasswordResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
}

QX_SCHEMA(StockOptionQueryContractAccountReq) {
    QX_FIELD(1, userID);
    QX_FIELD(2, password);
    QX_FIELD(3, exchangeType);
}

QX_SCHEMA(StockOptionQueryContractAccountResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
    QX_FIELD(3, exchangeType).label("交易类别");
    QX_FIELD(4, exchangeName).label("证券账号");  // "Securities account": at odds with the name, and kept.
    QX_FIELD(5, contractAccount).label("合约账号");
}

QX_SCHEMA(StockOptionQueryDueDateReq) {
    QX_FIELD(1, fundAccount);
    QX_FIELD(2, password);
}

QX_SCHEMA(StockOptionQueryDueDateResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
    QX_FIELD(3, fundAccount);
    QX_FIELD(4, dueDate).label("到期日");
    QX_FIELD(5, idNum).label("证件号");
    QX_FIELD(6, riskLevel).label("风险等级");
    QX_FIELD(7, riskLevelDueDate).label("风险等级到期日");
}

QX_SCHEMA(StockOptionQueryComFundReq) {
    QX_FIELD(1, userID).label("资金账号");
    QX_FIELD(2, password).label("交易密码");
    QX_FIELD(3, moneyType).label("币种类别");
    QX_FIELD(4, branchNo).label("营业部号");
}

QX_SCHEMA(StockOptionQueryComFundResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
    QX_FIELD(3, moneyType);
    QX_FIELD(4, currentBalance).label("当前余额");
    QX_FIELD(5, enableBalance).label("可用金额");
    QX_FIELD(6, fetchBalance).label("可取金额");
    QX_FIELD(7, interest).label("待入账利息");
    QX_FIELD(8, marketValue).label("市值");
    QX_FIELD(9, assetBalance).label("总资产");
    QX_FIELD(10, debt).label("负债");
    QX_FIELD(11, financialMoney).label("理财金额");
}

}  // namespace qxservice
