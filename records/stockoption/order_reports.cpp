/*
 * Describes the order and trade queries of stock options: the members of each request and reply,
 * the number of each member and, for some, a Chinese label. Numbers run from 1 without gaps and
 * count within one record, so the same member can have another number in the next. The two query
 * replies also write themselves as text through toLogStream, which follows the order of the
 * schema, leaves some members out and returns the stream it was given, so that calls can be
 * chained. The two push records at the end list no fields.
 */
#include <qxservice/framework/log_text.h>
#include <qxservice/framework/schema.h>
#include <qxservice/stockoption/order_reports.h>

namespace qxservice {

QX_SCHEMA(StockOptionQueryOrderReq) {
    QX_FIELD(1, userID);
    QX_FIELD(2, password);
    QX_FIELD(3, exchangeType);
    QX_FIELD(4, contractCode);
    QX_FIELD(5, queryDirection);
    // The label says that 50 rows are asked for by default and that more than 1000 come out as
    // 1000, so a request for 1500 would bring 1000. Here this is only text: the schema itself does
    // not limit the value.
    QX_FIELD(6, requestNum).label("请求数目，默认50，超过1000按1000条出来");
    QX_FIELD(7, positionStr);
}

QX_SCHEMA(StockOptionQueryOrderResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
    QX_FIELD(3, positionStr);
    QX_FIELD(4, orderRef).label("内部号");
    QX_FIELD(5, entrustNo);
    QX_FIELD(6, exchangeType);
    QX_FIELD(7, contractCode);
    QX_FIELD(8, contractName).label("证券名称");
    QX_FIELD(9, contractAccount);
    QX_FIELD(10, entrustBS);
    QX_FIELD(11, entrustBSName);
    QX_FIELD(12, entrustType).label("委托类别");
    QX_FIELD(13, entrustTypeName);
    QX_FIELD(14, openFlag);
    QX_FIELD(15, coveredFlag);
    QX_FIELD(16, entrustPrice);
    QX_FIELD(17, entrustAmount);
    // Going by the labels, bizAmount is a traded quantity and bizBalance the traded money. The
    // tradeAmount further down is money as well, in spite of its ending.
    QX_FIELD(18, bizAmount).label("成交数量");
    QX_FIELD(19, cancelAmount).label("已撤数量");
    QX_FIELD(20, bizPrice).label("成交价格");
    QX_FIELD(21, bizBalance).label("成交金额");
    QX_FIELD(22, entrustDate).label("委托日期");
    QX_FIELD(23, entrustTime).label("委托时间");
    QX_FIELD(24, cancelFlag).label("撤单标识");
    QX_FIELD(25, undlCode).label("标的证券");
    QX_FIELD(26, undlName).label("标的证券名称");
    QX_FIELD(27, entrustProp).label("委托属性");
    QX_FIELD(28, entrustPropName);
    QX_FIELD(29, entrustStatus).label("委托状态");
    QX_FIELD(30, entrustStatusName);
    QX_FIELD(31, cancelInfo).label("废单原因");
    QX_FIELD(32, tradeAmount).label("委托已成交金额");
    QX_FIELD(33, combID).label("组合持仓编号");
    QX_FIELD(34, orderNo).label("合同序号");
}

// Writes 25 of the 34 members. Left out are success, error, contractAccount, orderNo and the
// display names other than entrustStatusName. The list is kept by hand, so a member added to the
// schema stays out of the log until it gets a line here.
bson::StringBuilder& StockOptionQueryOrderResp::toLogStream(bson::StringBuilder& out) const {
    logField(out, "posStr", positionStr);
    logField(out, "ordRef", orderRef);
    logField(out, "entNo", entrustNo);
    logField(out, "excType", exchangeType);
    logField(out, "conCode", contractCode);
    logField(out, "entBS", entrustBS);
    logField(out, "entType", entrustType);
    // QX_LOG gets the member alone, where logField is told a shortened tag. The macro is not
    // handed the stream either, which ties it to the parameter name "out".
    QX_LOG(openFlag);
    logField(out, "covFlag", coveredFlag);
    logField(out, "entPri", entrustPrice);
    logField(out, "entAmt", entrustAmount);
    logField(out, "bizAmt", bizAmount);
    logField(out, "canAmt", cancelAmount);
    logField(out, "bizPri", bizPrice);
    logField(out, "bizBal", bizBalance);
    logField(out, "entDate", entrustDate);
    logField(out, "entTime", entrustTime);
    logField(out, "canFlag", cancelFlag);
    QX_LOG(undlCode);
    logField(out, "entProp", entrustProp);
    logField(out, "rntSta", entrustStatus);  // The tag is misspelt, and stays so.
    logField(out, "entStaName", entrustStatusName);
    logField(out, "canInfo", cancelInfo);
    logField(out, "traAmt", tradeAmount);
    QX_LOG(combID);
    return out;
}

QX_SCHEMA(StockOptionQueryBusinessReq) {
    QX_FIELD(1, userID);
    QX_FIELD(2, password);
    QX_FIELD(3, exchangeType);
    QX_FIELD(4, contractCode);
    QX_FIELD(5, queryDirection);
    QX_FIELD(6, requestNum).label("请求数目，默认50，超过1000按1000条出来");
    QX_FIELD(7, positionStr);
}

// Numbers differ from those of the order reply: positionStr is 29 here and 3 there, bizPrice 18
// and 20, bizAmount 19 and 18. A line copied from one schema to the other needs its number
// changed.
QX_SCHEMA(StockOptionQueryBusinessResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
    QX_FIELD(3, bizNo);
    QX_FIELD(4, entrustNo);
    QX_FIELD(5, exchangeType).label("交易类别");
    QX_FIELD(6, exchangeName).label("证券账号");  // "Securities account": at odds with the name, and kept.
    QX_FIELD(7, contractAccount);
    QX_FIELD(8, contractCode).label("1");  // The label really is "1".
    QX_FIELD(9, contractName).label("证券名称");
    QX_FIELD(10, entrustBS).label("买卖方向");
    QX_FIELD(11, entrustBSName);
    QX_FIELD(12, entrustType).label("委托类别");
    QX_FIELD(13, entrustTypeName);
    QX_FIELD(14, openFlag);
    QX_FIELD(15, coveredFlag);
    QX_FIELD(16, entrustPrice);
    QX_FIELD(17, entrustAmount);
    QX_FIELD(18, bizPrice).label("成交价格");
    QX_FIELD(19, bizAmount).label("成交数量");
    QX_FIELD(20, bizBalance);
    QX_FIELD(21, cancelAmount).label("已撤数量");
    QX_FIELD(22, bizDate).label("成交日期");
    QX_FIELD(23, bizTime).label("成交时间");
    QX_FIELD(24, entrustProp);
    QX_FIELD(25, entrustPropName);
    QX_FIELD(26, cancelFlag).label("撤单标识");
    QX_FIELD(27, undlCode).label("标的证券");
    QX_FIELD(28, undlName).label("标的证券名称");
    QX_FIELD(29, positionStr).label("记录序列号");
    QX_FIELD(30, orderRef).label("内部号");
    QX_FIELD(31, combID).label("组合持仓编号");
    QX_FIELD(32, orderNo).label("合同序号");
    QX_FIELD(33, cancelInfo).label("废单原因");
}

// Members shared with the order reply keep the same tags, so one search term finds both kinds of
// record. Their places differ, because each writer follows its own schema: posStr opens the other
// line and comes late in this one.
bson::StringBuilder& StockOptionQueryBusinessResp::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(bizNo);
    logField(out, "entNo", entrustNo);
    logField(out, "excType", exchangeType);
    logField(out, "conCode", contractCode);
    logField(out, "entBS", entrustBS);
    logField(out, "entType", entrustType);
    QX_LOG(openFlag);
    logField(out, "covFlag", coveredFlag);
    logField(out, "entPri", entrustPrice);
    logField(out, "entAmt", entrustAmount);
    logField(out, "bizPri", bizPrice);
    logField(out, "bizAmt", bizAmount);
    logField(out, "bizBal", bizBalance);
    logField(out, "canAmt", cancelAmount);
    QX_LOG(bizDate);
    QX_LOG(bizTime);
    logField(out, "entProp", entrustProp);
    logField(out, "canFlag", cancelFlag);
    QX_LOG(undlCode);
    logField(out, "posStr", positionStr);
    logField(out, "ordRef", orderRef);
    QX_LOG(combID);
    logField(out, "canInfo", cancelInfo);
    return out;
}

// The list of fields is empty, yet registration.cpp registers this type and the next like the
// others.
QX_SCHEMA(StockOptionPushOrderResp) {}

QX_SCHEMA(StockOptionPushBusinessResp) {}

}  // namespace qxservice
