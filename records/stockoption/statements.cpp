/*
 * Describes the queries for the account, for deliveries and for the account statement, with their
 * replies. In the two statement-like replies many fields carry display settings besides number and
 * label: mask, flags and tagA. These differ from field to field and between the two replies, so a
 * setting should not be copied over on the strength of an equal name.
 */
#include <qxservice/framework/schema.h>
#include <qxservice/stockoption/statements.h>

namespace qxservice {

QX_SCHEMA(StockOptionQueryAccountReq) {
    QX_FIELD(1, accountType);
    QX_FIELD(2, userName);
    QX_FIELD(3, password);
    QX_FIELD(4, bankNo);
    QX_FIELD(5, exchangeType);
}

QX_SCHEMA(StockOptionQueryAccountResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
    QX_FIELD(3, fundAccount);
    QX_FIELD(4, clientName);
    QX_FIELD(5, exchangeType);
    QX_FIELD(6, enableBalance);
    QX_FIELD(7, clientRights);
    QX_FIELD(8, moneyCount);
    QX_FIELD(9, moneyType);
    QX_FIELD(10, StockOptionAccount);
}

// The first eight fields are those of the statement request below, under the same numbers. This
// one adds positionStr and requestNum, and its reply carries a positionStr too; the statement
// query has neither.
QX_SCHEMA(StockOptionQueryDeliveryReq) {
    QX_FIELD(1, fundAccount);
    QX_FIELD(2, password);
    QX_FIELD(3, startDate);
    QX_FIELD(4, endDate);
    QX_FIELD(5, branchNo);
    QX_FIELD(6, StockOptionAccount);
    QX_FIELD(7, exchangeType);
    QX_FIELD(8, extInst);
    QX_FIELD(9, positionStr);
    QX_FIELD(10, requestNum).label("请求数目，默认50，超过1000按1000条出来");
}

QX_SCHEMA(StockOptionQueryDeliveryResp) {
    QX_FIELD(1, success).mask(0);
    QX_FIELD(2, error).mask(0);
    QX_FIELD(3, bizDate).label("日期");
    // 0x7FC has bits 2 to 10 set and bits 0 and 1 clear. The 0x7FA of m_accountInfo differs from
    // it in bits 1 and 2, so the two masks are not interchangeable.
    QX_FIELD(4, bizTime).label("成交时间").mask(0x7FC);
    QX_FIELD(5, exchangeType).mask(0);
    QX_FIELD(6, exchangeName).label("市场").mask(0x7FC);
    QX_FIELD(7, StockOptionAccount).label("股东账号");
    QX_FIELD(8, StockOptionCode).label("证券代码");
    QX_FIELD(9, StockOptionName).label("证券名称");
    QX_FIELD(10, entrustBS).mask(0);
    QX_FIELD(11, entrustBSName).label("操作");
    // The tagA values go with the kind of number: 0 for this quantity, 3 for the price, 2 for the
    // money fields down to transFee.
    QX_FIELD(12, bizAmount).label("成交数量").tagA(0);
    QX_FIELD(13, bizPrice).label("成交价格").tagA(3);
    QX_FIELD(14, bizBalance).label("成交金额").flags(0x2).tagA(2);
    // The balance left afterwards has no flags(0x2), which the trade's own money and its three
    // charges do have.
    QX_FIELD(15, postBalance).label("资金余额").tagA(2);
    QX_FIELD(16, postAmount).label("股份余额").mask(0x7FC);
    QX_FIELD(17, bizNo).label("成交序列号");
    QX_FIELD(18, commission).label("手续费").flags(0x2).tagA(2);
    QX_FIELD(19, stampTax).label("印花税").flags(0x2).tagA(2);
    QX_FIELD(20, transFee).label("其他杂费").flags(0x2).tagA(2);
    QX_FIELD(21, entrustNo).label("委托号").mask(0x7FC);
    QX_FIELD(22, m_accountInfo).label("资金账号").mask(0x7FA);
    // bizFlag and bizName have mask 0 here, but no mask in the statement reply.
    QX_FIELD(23, bizFlag).label("业务类型").mask(0);
    QX_FIELD(24, bizName).label("业务名称").mask(0);
    QX_FIELD(25, positionStr).label("记录序列号");
}

QX_SCHEMA(StockOptionQueryAccountStatementReq) {
    QX_FIELD(1, fundAccount);
    QX_FIELD(2, password);
    QX_FIELD(3, startDate);
    QX_FIELD(4, endDate);
    QX_FIELD(5, branchNo);
    QX_FIELD(6, StockOptionAccount);
    QX_FIELD(7, exchangeType);
    QX_FIELD(8, extInst);
}

QX_SCHEMA(StockOptionQueryAccountStatementResp) {
    QX_FIELD(1, success).mask(0);
    QX_FIELD(2, error).mask(0);
    QX_FIELD(3, date).label("交易日期");
    QX_FIELD(4, serialNo).label("流水号");
    QX_FIELD(5, bizFlag).label("业务标识");
    QX_FIELD(6, bizName).label("业务名称");
    QX_FIELD(7, bizTime).label("成交时间");
    QX_FIELD(8, moneyType).label("币种类别");
    QX_FIELD(9, occurBalance).label("发生金额");
    QX_FIELD(10, postBalance).label("资金余额");
    QX_FIELD(11, exchangeType).label("交易市场类别");
    QX_FIELD(12, StockOptionAccount).label("证券账号");
    QX_FIELD(13, StockOptionCode).label("股票代码");
    // Code and name share one label, meaning "buy or sell". The code has mask 0 and the name has
    // no mask, as in the delivery reply.
    QX_FIELD(14, entrustBS).label("买卖").mask(0);
    QX_FIELD(15, entrustBSName).label("买卖");
    QX_FIELD(16, bizAmount).label("成交量");
    QX_FIELD(17, bizPrice).label("成交价格");
}

}  // namespace qxservice
