/*
 * Describes the records for logging in and for placing and cancelling stock option orders, singly
 * or in batches. Each schema ties members to numbers that count within that record: machineInfo is
 * 15 in an order and 8 in a cancellation.
 */
#include <qxservice/framework/schema.h>
#include <qxservice/stockoption/orders.h>

namespace qxservice {

QX_SCHEMA(StockOptionLoginResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
    QX_FIELD(3, branchNo);
    QX_FIELD(4, userID);
    QX_FIELD(5, clientName);
}

QX_SCHEMA(StockOptionOrderReq) {
    QX_FIELD(1, m_accountInfo);
    QX_FIELD(2, userID);
    QX_FIELD(3, password);
    QX_FIELD(4, exchangeType);
    QX_FIELD(5, contractCode);
    QX_FIELD(6, entrustAmount);
    QX_FIELD(7, entrustPrice);
    QX_FIELD(8, entrustBS);
    QX_FIELD(9, openFlag).label("开平仓标记");
    QX_FIELD(10, entrustType).label("委托类型");
    QX_FIELD(11, coveredFlag).label("备兑标记");
    QX_FIELD(12, entrustProp);
    QX_FIELD(13, OrderTime).label("下单时间").tagA(3);
    QX_FIELD(14, orderRef).label("内部号");
    QX_FIELD(15, machineInfo).label("硬件信息").mask(0);
    // The labels of these fields describe an order on two contracts: a position type for the
    // first, then a code and a position type for the second.
    QX_FIELD(16, firstSideFlag).label("第一个合约持仓类型");
    QX_FIELD(17, secondContractCode).label("第二个合约代码");
    QX_FIELD(18, secondSideFlag).label("第二个合约持仓类型");
    QX_FIELD(19, combID).label("组合持仓编号");
    QX_FIELD(20, clientOrderNo).label("客户端委托编号");
    QX_FIELD(21, channelNO).label("渠道号").mask(0);
    // The label of these three reads "used by trading terminals that connect directly to CTP". The
    // cancel request repeats them as 11 to 13.
    QX_FIELD(22, AccountID).label("交易端直连CTP使用");
    QX_FIELD(23, PlatformID).label("交易端直连CTP使用");
    QX_FIELD(24, BrokerID).label("交易端直连CTP使用");
}

QX_SCHEMA(StockOptionOrderResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
    QX_FIELD(3, entrustNo);
    QX_FIELD(4, ordergroup).label("委托批号");
}

QX_SCHEMA(StockOptionCancelReq) {
    QX_FIELD(1, m_accountInfo);
    QX_FIELD(2, userID);
    QX_FIELD(3, password);
    QX_FIELD(4, exchangeType);
    QX_FIELD(5, entrustNo);
    QX_FIELD(6, contractCode);
    QX_FIELD(7, orderRef).label("内部号");
    QX_FIELD(8, machineInfo).label("硬件信息").mask(0);
    QX_FIELD(9, entrustType).label("委托类型");
    QX_FIELD(10, channelNO).label("渠道号").mask(0);
    QX_FIELD(11, AccountID).label("交易端直连CTP使用");
    QX_FIELD(12, PlatformID).label("交易端直连CTP使用");
    QX_FIELD(13, BrokerID).label("交易端直连CTP使用");
}

QX_SCHEMA(StockOptionCancelResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
    // The two labels say that this is the number of the order to be cancelled, and that the
    // interface does not supply it, so the value has to be filled in by the caller's side.
    QX_FIELD(3, m_orderRef).labels({"要撤的单子的委托号", "接口不提供，自己填数值"});
    // By its label, this tells whether a later push still decides if the cancellation worked.
    // While it is set, success is not the final word.
    QX_FIELD(4, needPush).label("是否还需要后续的主推决定撤单成败");
    QX_FIELD(5, entrustNo).label("如果是主推，还有必要给出委托号");
}

QX_SCHEMA(StockOptionBatchOrderReq) {
    QX_FIELD(1, fundAccount);
    QX_FIELD(2, exchangeType);
    QX_FIELD(3, entrustBS);
    QX_FIELD(4, entrustProp);
    QX_FIELD(5, content);
}

QX_SCHEMA(StockOptionBatchOrderResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
    QX_FIELD(3, entrustNo);
    QX_FIELD(4, StockOptionCode);
}

QX_SCHEMA(StockOptionBatchCancelReq) {
    QX_FIELD(1, fundAccount);
    QX_FIELD(2, exchangeType);
    // A batch is cancelled by bizNo, where the single request above names entrustNo.
    QX_FIELD(3, bizNo);
}

QX_SCHEMA(StockOptionBatchCancelResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
}

}  // namespace qxservice
