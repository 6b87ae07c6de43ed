#include <qxservice/framework/schema.h>
#include <qxservice/stockoption/notices.h>

namespace qxservice {

QX_SCHEMA(StkOptQueryChangeNumReq) { QX_FIELD(1, fundAccount).label("资金账号"); }

QX_SCHEMA(StkOptQueryChangeNumResp) {
    QX_FIELD(1, success).mask(0);
    QX_FIELD(2, error).mask(0);
    QX_FIELD(3, contractNumNew).label("合约新挂数量");
    QX_FIELD(4, contractNumChg).label("合约调整数量");
    QX_FIELD(5, contractNumStop).label("合约停牌数量");
    QX_FIELD(6, contractNumAbt).label("合约摘牌数量");
}

QX_SCHEMA(StkOptQueryChangeInfoReq) {
    QX_FIELD(1, contractCode).label("合约代码");
    QX_FIELD(2, undlCode).label("标的代码");
    QX_FIELD(3, fundAccount).label("资金账号");
    QX_FIELD(4, custCode).label("客户代码");
    QX_FIELD(5, stockAccount).label("证券账户");
    QX_FIELD(6, positionStr).label("定位串");
    QX_FIELD(7, requestNum).label("请求数目");
}

QX_SCHEMA(StkOptQueryChangeInfoResp) {
    QX_FIELD(1, success).mask(0);
    QX_FIELD(2, error).mask(0);
    QX_FIELD(3, contractNum).label("合约编码");
    QX_FIELD(4, changeStatus).label("合约变动状态");
    QX_FIELD(5, balance).label("合约余额");
    QX_FIELD(6, posDirection).label("持仓方向");
    QX_FIELD(7, undlCode).label("标的证券代码");
    QX_FIELD(8, stockAccount).label("交易账户");
    QX_FIELD(9, subAcctCode).label("交易账户子编码");
    QX_FIELD(10, StockOptionAccount).label("期权合约账户");
    QX_FIELD(11, currentDate).label("当前交易日");
    QX_FIELD(12, endDate).label("最后交易日");
    QX_FIELD(13, execDate).label("期权行权日");
    QX_FIELD(14, expireDate).label("期权到期日");
    QX_FIELD(15, contractCode).label("合约代码");
    QX_FIELD(16, custCode).label("客户代码");
    QX_FIELD(17, fundAccount).label("资产账户");
    QX_FIELD(18, enableVolume).label("合约可用数量");
}

QX_SCHEMA(StkOptQueryRiskMsgReq) {
    QX_FIELD(1, riskFlag).label("风险标识");
    QX_FIELD(2, noticeBsn).label("通知批号");
    QX_FIELD(3, custCode).label("客户代码");
    QX_FIELD(4, fundAccount).label("资产账户");
    QX_FIELD(5, moneyType).label("币种类别");
    QX_FIELD(6, exchangeType).label("交易市场类别");
    QX_FIELD(7, stockAccount).label("交易账户");
    QX_FIELD(8, contractNum).label("合约编码");
    QX_FIELD(9, undlCode).label("标的证券代码");
    QX_FIELD(10, readFlag).label("阅读标志");
    QX_FIELD(11, positionStr).label("定位串");
    QX_FIELD(12, requestNum).label("请求数目");
}

QX_SCHEMA(StkOptQueryRiskMsgResp) {
    QX_FIELD(1, success).mask(0);
    QX_FIELD(2, error).mask(0);
    QX_FIELD(3, recNum).label("记录序号").mask(0);
    QX_FIELD(4, noticeSN).label("通知序号");
    QX_FIELD(5, noticeBSN).label("通知批号");
    QX_FIELD(6, riskFlag).label("风险标识");
    QX_FIELD(7, schemaID).label("预案编号");
    QX_FIELD(8, startDate).label("创建日期");
    QX_FIELD(9, startTime).label("创建时间");
    QX_FIELD(10, custCode).label("客户代码");
    QX_FIELD(11, fundAccount).label("资产账户");
    QX_FIELD(12, moneyType).label("币种类别");
    QX_FIELD(13, contractNum).label("合约编码");
    QX_FIELD(14, exchangeType).label("交易市场类别");
    QX_FIELD(15, undlCode).label("标的证券代码");
    QX_FIELD(16, stockAccount).label("交易账户");
    QX_FIELD(17, subAcctCode).label("交易账户子编码");
    QX_FIELD(18, StockOptionAccount).label("期权合约账户");
    QX_FIELD(19, userName).label("客户姓名");
    QX_FIELD(20, mobileNum).label("移动电话");
    QX_FIELD(21, Email).label("电子信箱");
    QX_FIELD(22, telNum).label("联系电话");
    QX_FIELD(23, content).label("通知内容");
    QX_FIELD(24, noticeChnl).label("通知渠道");
    QX_FIELD(25, sendType).label("发送类型");
    QX_FIELD(26, sendDate).label("发送日期");
    QX_FIELD(27, sendTime).label("发送时间");
    QX_FIELD(28, readFlag).label("阅读标志");
    QX_FIELD(29, respCont).label("反馈内容");
    QX_FIELD(30, respDate).label("反馈日期");
    QX_FIELD(31, respTime).label("反馈时间");
}

QX_SCHEMA(StkOptQueryHisRiskMsgReq) {
    QX_FIELD(1, riskFlag).label("风险标识");
    QX_FIELD(2, startDate).label("开始日期");
    QX_FIELD(3, endDate).label("结束日期");
    QX_FIELD(4, noticeBsn).label("通知批号");
    QX_FIELD(5, custCode).label("客户代码");
    QX_FIELD(6, fundAccount).label("资产账户");
    QX_FIELD(7, moneyType).label("币种类别");
    QX_FIELD(8, exchangeType).label("交易市场类别");
    QX_FIELD(9, stockAccount).label("交易账户");
    QX_FIELD(10, contractNum).label("合约编码");
    QX_FIELD(11, undlCode).label("标的证券代码");
    QX_FIELD(12, readFlag).label("阅读标志");
    QX_FIELD(13, positionStr).label("定位串");
    QX_FIELD(14, requestNum).label("请求数目");
}

QX_SCHEMA(StkOptQueryHisRiskMsgResp) {
    QX_FIELD(1, success).mask(0);
    QX_FIELD(2, error).mask(0);
    QX_FIELD(3, recNum).label("记录序号").mask(0);
    QX_FIELD(4, noticeSN).label("通知序号");
    QX_FIELD(5, noticeBSN).label("通知批号");
    QX_FIELD(6, riskFlag).label("风险标识");
    QX_FIELD(7, schemaID).label("预案编号");
    QX_FIELD(8, startDate).label("创建日期");
    QX_FIELD(9, startTime).label("创建时间");
    QX_FIELD(10, custCode).label("客户代码");
    QX_FIELD(11, fundAccount).label("资产账户");
    QX_FIELD(12, moneyType).label("币种类别");
    QX_FIELD(13, exchangeType).label("交易市场类别");
    QX_FIELD(14, stockAccount).label("交易账户");
    QX_FIELD(15, subAcctCode).label("交易账户子编码");
    QX_FIELD(16, StockOptionAccount).label("期权合约账户");
    QX_FIELD(17, content).label("通知内容");
    QX_FIELD(18, noticeChnl).label("通知渠道");
    QX_FIELD(19, sendType).label("发送类型");
    QX_FIELD(20, sendDate).label("发送日期");
    QX_FIELD(21, sendTime).label("发送时间");
    QX_FIELD(22, readFlag).label("阅读标志");
    QX_FIELD(23, respCont).label("反馈内容");
    QX_FIELD(24, respDate).label("反馈日期");
    QX_FIELD(25, respTime).label("反馈时间");
}

QX_SCHEMA(StkOptQueryCostWarningReq) {
    QX_FIELD(1, custCode).label("客户代码");
    QX_FIELD(2, fundAccount).label("资产账户");
    QX_FIELD(3, exchangeType).label("交易市场类别");
    QX_FIELD(4, stockAccount).label("证券账户");
    QX_FIELD(5, contractNum).label("合约编码");
    QX_FIELD(6, entrustPrice).label("委托价格");
    QX_FIELD(7, entrustAmount).label("委托数量");
    QX_FIELD(8, optType).label("证券业务");
    QX_FIELD(9, priceType).label("证券业务行为");  // "Business action": at odds with the name, and kept.
}

QX_SCHEMA(StkOptQueryCostWarningResp) {
    QX_FIELD(1, success).mask(0);
    QX_FIELD(2, error).mask(0);
    QX_FIELD(3, remindFlag).label("提醒标志");
    QX_FIELD(4, remindMsg).label("提醒信息");
}

}  // namespace qxservice
