#include <qxservice/clientservice/condition_tasks.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CConditionTaskDetail) {
    schema.defaultMask(0x46FFE);
    QX_FIELD(1, m_accountInfo);
    QX_FIELD(2, m_strExchangeID)
        .labels({"证券市场", "交易所代码", "证券市场", "证券市场", "证券市场", "证券市场", "证券市场", "市场", "市场",
                 "证券市场", "证券市场", "证券市场", "证券市场", "交易所代码"})
        .mask(0x67EC);
    QX_FIELD(3, m_strExchangeName)
        .labels({"交易市场", "交易所名称", "交易市场", "交易市场", "交易市场", "交易市场", "交易市场", "交易市场",
                 "交易市场", "交易市场", "交易市场", "交易市场", "交易市场", "交易所名称"})
        .mask(0x46BFE);
    QX_FIELD(4, m_strInstrumentID)
        .labels({"证券代码", "合约代码", "代码", "证券代码", "证券代码", "证券代码", "证券代码", "代码", "代码",
                 "证券代码", "合约代码", "证券代码", "证券代码", "合约代码"});
    QX_FIELD(5, m_strInstrumentName)
        .labels({"证券名称", "合约名称", "名称", "证券名称", "证券名称", "证券名称", "证券名称", "名称", "名称",
                 "证券名称", "合约名称", "证券名称", "证券名称", "合约名称"});
    QX_FIELD(6, m_strStrategyName).label("条件单类型").mask(0);
    QX_FIELD(7, m_eStatus).label("监控状态").mask(0x6FFE);
    QX_FIELD(8, m_strTimeEnd).label("监控截至").mask(0x6FFE);
    QX_FIELD(9, m_strInsertDate).label("创建日期");
    QX_FIELD(10, m_strInsertTime).label("创建时间").flags(0x801);
    QX_FIELD(11, m_strTaskMsg).label("监控消息");
    QX_FIELD(12, m_strEntrustNo).label("委托编号");
    QX_FIELD(13, m_nVolumeTotalOriginal).label("委托数量").flags(0x902);
    // The constant maps list field ids: 9032nn is row nn here, and 50401 the first field of CAccountInfo.
    // This one does name 903202 twice and 903203 not at all.
    QX_FIELD(14, m_dLimitPrice)
        .label("限价")
        .mask(0)
        .flags(0x800)
        .tagA(3)
        .constantMap({{3, {{903202}, {903202}, {903204}}}});
    QX_FIELD(15, m_eDirection)
        .labels({"买卖", "多空", "多空", "买卖", "买卖", "买卖", "买卖", "多空", "买卖", "买卖", "买卖", "买卖", "买卖",
                 "多空"})
        .mask(0x28)
        .constantMap({{8, {{903215}, {903220}}}, {11, {}}, {14, {{903201, 50401}}}});
    QX_FIELD(16, m_ePriceType).label("报价类型").mask(0);
    QX_FIELD(17, m_strOrderAttr).label("高级属性").mask(0);
    QX_FIELD(18, m_eEntrustType).label("委托类别").mask(0x42FFA);
    QX_FIELD(19, m_eCoveredFlag).label("备兑标记").mask(0x20);
    QX_FIELD(20, m_eOffsetFlag)
        .labels({"买卖", "开平", "买卖", "买卖", "开平", "买卖"})
        .flags(0x4)
        .constantMap({{14, {{903201, 50401}}}});
    QX_FIELD(21, m_strTradeDate).label("交易日期").mask(0);
}

QX_SCHEMA(CBondDeclareQuoteInfo) {
    schema.defaultMask(0x40000);
    QX_FIELD(1, m_strInitDate).label("交易日期");
    QX_FIELD(2, m_strExecID).label("执行编号");
    QX_FIELD(3, m_strFundAccount).label("资金账号");
    QX_FIELD(4, m_strStockAccount).label("股东账号");
    QX_FIELD(5, m_strExchangeID).label("证券市场");
    QX_FIELD(6, m_eEntrustPropInt).label("整形委托属性");
    QX_FIELD(7, m_nOrderNum).label("委托数量");
    QX_FIELD(8, m_dPrice).label("委托价格");
    QX_FIELD(9, m_dEntrustBlance).label("委托金额");
    QX_FIELD(10, m_nDirection).label("买卖方向");
    QX_FIELD(11, m_strInstrumentID).label("证券代码");
    QX_FIELD(12, m_strInstrumentName).label("证券名称");
    QX_FIELD(13, m_nOrderStatus).label("转发状态");
    QX_FIELD(14, m_strRemark).label("备注");
    QX_FIELD(15, m_strPos).label("定位串");
    QX_FIELD(16, m_strOrderID).label("客户订单编号");
    QX_FIELD(17, m_strOrigOrderID).label("原客户订单编号");
    QX_FIELD(18, m_strTraderID).label("本方交易员");
    QX_FIELD(19, m_strAgencyNo).label("本方交易商");
    QX_FIELD(20, m_strInvestorID).label("本方交易主体代码");
    QX_FIELD(21, m_eTraderMainType).label("本方交易主体类型");
    QX_FIELD(22, m_strInvestorName).label("本方交易员名称");
    QX_FIELD(23, m_strTargetTraderID).label("对方交易员");
    QX_FIELD(24, m_strTargetAgency).label("对方交易商");
    QX_FIELD(25, m_strTargetInvestorID).label("对方交易主体代码");
    QX_FIELD(26, m_eTargetInvestorMainType).label("对方交易主体类型");
    QX_FIELD(27, m_strTargetInvestorName).label("对方交易员名称");
    QX_FIELD(28, m_strConferNo).label("约定号");
    QX_FIELD(29, m_eSettleType).label("结算方式");
    QX_FIELD(30, m_nSettlePeriod).label("结算周期");
    QX_FIELD(31, m_strQuoteReqID).label("询价请求编号");
    QX_FIELD(32, m_strQuoteID).label("报价消息编号");
    QX_FIELD(33, m_nInvalidTime).label("失效时间");
    QX_FIELD(34, m_strOrderNo).label("顺序号");
    QX_FIELD(35, m_nReportTime).label("申报时间");
    QX_FIELD(36, m_strBidID).label("竞买场次编号");
    QX_FIELD(37, m_eBidDealWay).label("竞买成交方法");
    QX_FIELD(38, m_dUpPrice).label("价格上限");
    QX_FIELD(39, m_dDownPrice).label("价格下限");
    QX_FIELD(40, m_nMinDealAmount).label("最低成交数量");
    QX_FIELD(41, m_nBidTradeDate).label("竞买日");
    QX_FIELD(42, m_eBidQuoteStatus).label("竞买行情状态");
    QX_FIELD(43, m_eBidTransType).label("竞买业务类别");
    QX_FIELD(44, m_strTradeID).label("成交编号");
    QX_FIELD(45, m_dTradeAmount).label("成交金额");
    QX_FIELD(46, m_nTradeNum).label("成交数量");
    QX_FIELD(47, m_dTradePrice).label("成交价格");
    QX_FIELD(48, m_strBizCancelStatus).label("交易解除状态");
}

}  // namespace qxservice
