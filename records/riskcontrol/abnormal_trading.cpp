#include <qxservice/framework/schema.h>
#include <qxservice/riskcontrol/abnormal_trading.h>

namespace qxservice {

QX_SCHEMA(CEIntensiveTradingConfigItem) {
    QX_FIELD(1, m_nId);
    QX_FIELD(2, m_eContionIndexId).label("监控的条件指标");
    QX_FIELD(3, m_nContionCnt).label("单位时间");
    QX_FIELD(4, m_eMonitorIndexId).label("监控指标");
    QX_FIELD(5, m_dWarnNum).label("预警阈值");
    QX_FIELD(6, m_dForbidNum).label("违规阈值");
}

QX_SCHEMA(CEIntensiveTradingConfig) {
    QX_FIELD(1, m_nPreTime).label("单位时间");
    QX_FIELD(2, m_vecRuleId).label("风控条款");
}

QX_SCHEMA(CEPullUpAndPullDownConfigItem) {
    QX_FIELD(1, m_nPreTime);
    QX_FIELD(2, m_dRation);
    QX_FIELD(3, m_nWarnOrderAmount);
    QX_FIELD(4, m_nForbidOrderAmount);
    QX_FIELD(5, m_nWarnOrderMoney);
    QX_FIELD(6, m_nForbidOrderMoney);
    QX_FIELD(7, m_dWarnDealRatio);
    QX_FIELD(8, m_dForbidDealRatio);
    QX_FIELD(9, m_dWarnOpenPriceOrderRatio).label("开盘价下单比例警告限制");
    QX_FIELD(10, m_dForbidOpenPriceOrderRatio).label("开盘价下单比例禁止限制");
    QX_FIELD(11, m_nControlType).label("控制方式，1买入2卖出3全部");
    QX_FIELD(12, m_dRiskWarnStockRation).label("风险警示股偏离率");
    QX_FIELD(13, m_nReserveWarnOrderAmount);
    QX_FIELD(14, m_nReserveForbidOrderAmount);
    QX_FIELD(15, m_nReserveWarnOrderMoney);
    QX_FIELD(16, m_nReserveForbidOrderMoney);
    QX_FIELD(17, m_nReserveAfterTime);
    QX_FIELD(18, m_nForbidOperationType).label("禁止条件满足时的操作，0不生效1预警2驳回");
    QX_FIELD(19, m_dRiskWarnStockAmount);
    QX_FIELD(20, m_dRiskWarnStockForbidAmount);
    QX_FIELD(21, m_dRiskWarnStockMoney);
    QX_FIELD(22, m_dRiskWarnStockForbidMoney);
    QX_FIELD(23, m_nComleteType).label("是否汇总计算，0不汇总 1汇总");
}

QX_SCHEMA(CEPullUpAndPullDownConfig) {
    QX_FIELD(1, m_pCallAuctionConfig).label("集合竞价拉抬打压条款");
    QX_FIELD(2, m_pContinuousAuctionConfig).label("盘中拉抬打压条款");
    QX_FIELD(3, m_pCloseCallAuctionConfig).label("收盘集合竞价拉抬打压条款");
    QX_FIELD(4, m_categoryIds).label("生效分类");
    QX_FIELD(5, m_pCallReverseAuctionConfig).label("集合竞价拉抬打压并反向条款");
    QX_FIELD(6, m_pContinuousReverseAuctionConfig).label("盘中拉抬打压并反向条款");
    QX_FIELD(7, m_pCloseCallReverseAuctionConfig).label("收盘集合竞价拉抬打压并反向条款");
}

QX_SCHEMA(CEOrderPriceLimitRuleItem) {
    QX_FIELD(1, m_dRation);
    QX_FIELD(2, m_nWarnDealAmount);
    QX_FIELD(3, m_nForbidDealAmount);
    QX_FIELD(4, m_nWarnDealMoney);
    QX_FIELD(5, m_nForbidDealMoney);
}

QX_SCHEMA(CEOrderPriceLimitRule) {
    QX_FIELD(1, m_pPreClosePriceConfig);
    QX_FIELD(2, m_pCurrentPriceConfig);
}

QX_SCHEMA(CEFakeOrderItem) {
    QX_FIELD(1, m_dRation);
    QX_FIELD(2, m_dCancelRation).label("撤单率");
    QX_FIELD(3, m_nWarnOrderAmount);
    QX_FIELD(4, m_nForbidOrderAmount);
    QX_FIELD(5, m_nWarnOrderMoney);
    QX_FIELD(6, m_nForbidOrderMoney);
    QX_FIELD(7, m_dWarnOrderAmountMarketRation).label("委托数量占同期市场委托数量比值警告");
    QX_FIELD(8, m_dForbidOrderAmountMarketRation).label("委托数量占同期市场委托数量比值禁止");
    QX_FIELD(9, m_dWarnOrderLeftAmountMarketRation).label("剩余委托数量占该价格限制内同期市场剩余有效委托数量比值警告");
    QX_FIELD(10, m_dForbidOrderLeftAmountMarketRation)
        .label("剩余委托数量占该价格限制内同期市场剩余有效委托数量比值禁止");
    // The next two labels are misspelt. Hosts know them so.
    QX_FIELD(11, m_dWarnOrderFiveClassLeftAmountMarketRation)
        .label("最有五档剩余委托数量占市场同向最有五档内效申报数量比值警告");
    QX_FIELD(12, m_dForbidOrderFiveClassLeftAmountMarketRation)
        .label("最有五档剩余委托数量占市场同向最有五档内效申报数量比值禁止");
    QX_FIELD(13, m_dForbidRation);
    QX_FIELD(14, m_dForbidCancelRation).label("禁止撤单率");
    QX_FIELD(15, m_nForbidOperationType).label("禁止条件满足时的操作，0不生效1预警2驳回");
    QX_FIELD(16, m_nWarnTriggerCount).label("满足条件次数");
    QX_FIELD(17, m_nWarnCancelTriggerCount).label("撤单条件次数");
    QX_FIELD(18, m_nForbidTriggerCount).label("满足条件次数");
    QX_FIELD(19, m_nForbidCancelTriggerCount).label("撤单条件次数");
    QX_FIELD(20, m_strLogicOperate).label("逻辑运算");
    QX_FIELD(21, m_nControlType).label("控制方式，1买入2卖出3全部");
    QX_FIELD(22, m_dRiskWarnStockRation).label("风险警示股偏离率");
    QX_FIELD(23, m_dRiskWarnStockForbidRation).label("风险警示股偏离率禁止");
    QX_FIELD(24, m_dRiskWarnStockAmount);
    QX_FIELD(25, m_dRiskWarnStockForbidAmount);
    QX_FIELD(26, m_dRiskWarnStockMoney);
    QX_FIELD(27, m_dRiskWarnStockForbidMoney);
    QX_FIELD(28, m_nComleteType).label("是否汇总计算，0不汇总 1汇总");
    QX_FIELD(29, m_bControlReverse).label("是否控制反向");
    QX_FIELD(30, m_bEnablePreCondition).label("是否启用前置条件");
}

QX_SCHEMA(CEFakeOrderRiskConfig) {
    QX_FIELD(1, m_callAuctionFakeOrderConfig).label("集合竞价虚假申报");
    QX_FIELD(2, m_callAuctionFakeUpDownOrderConfig).label("集合竞价涨跌幅虚假申报");
    QX_FIELD(3, m_allDayFakeOrderConfig).label("全日虚假申报");
    QX_FIELD(4, m_continuousAuctionFakeUpDownOrderConfig).label("连续竞价涨跌幅虚假申报");
    QX_FIELD(5, m_continuousAuctionFiveClassFakeOrderConfig).label("连续竞价最优五档虚假申报");
    QX_FIELD(6, m_categoryIds).label("生效分类");
}

QX_SCHEMA(CSeriousExceptionRC) {
    QX_FIELD(1, m_nCategoryId).label("分类id");
    QX_FIELD(2, m_nPreTime).label("间隔时间");
    QX_FIELD(3, m_dWarnBuyOrderMoney).label("买入成交金额警报值");
    QX_FIELD(4, m_dForbidBuyOrderMoney).label("买入成交金额禁止值");
    QX_FIELD(5, m_dWarnSellOrderMoney).label("卖出成交金额警报值");
    QX_FIELD(6, m_dForbidSellOrderMoney).label("卖出成交金额禁止值");
    QX_FIELD(7, m_dRiskWarnBuyOrderMoneyWarn).label("风险警示股买入成交金额警报值");
    QX_FIELD(8, m_dRiskWarnForbidBuyOrderMoney).label("风险警示股买入成交金额禁止值");
    QX_FIELD(9, m_dRiskWarnSellOrderMoneyWarn).label("风险警示股卖出成交金额警报值");
    QX_FIELD(10, m_dRiskWarnForbidSellOrderMoney).label("风险警示股卖出成交金额禁止值");
    QX_FIELD(11, m_nComleteType).label("是否汇总计算，0不汇总 1汇总");
}

QX_SCHEMA(CRcMainUpAndDownConfigItem) {
    QX_FIELD(1, m_bCancel).label("满足条件时是否撤单");
    QX_FIELD(2, m_nDuration).label("间隔时间");
    QX_FIELD(3, m_nFirstVolume).label("申报数量阈值");
    QX_FIELD(4, m_dFirstMoney).label("申报金额阈值");
    QX_FIELD(5, m_nSecondVolume).label("申报数量阈值");
    QX_FIELD(6, m_dSecondMoney).label("申报金额阈值");
    QX_FIELD(7, m_dRatio).label("持续时间阈值");
    QX_FIELD(8, m_nControlType).label("控制方式，1买入2卖出3全部");
    QX_FIELD(9, m_dAccumulateDealRatio).label("当日累计成交数量比例");
    QX_FIELD(10, m_dRiskWarnStockFirstVolum).label("风险警示股数量阈值");
    QX_FIELD(11, m_dRiskWarnStockFirstMoney).label("风险警示股金额阈值");
    QX_FIELD(12, m_dRiskWarnStockSecondVolum).label("风险警示股数量阈值");
    QX_FIELD(13, m_dRiskWarnStockSecondMoney).label("风险警示股金额阈值");
    QX_FIELD(14, m_nComleteType).label("是否汇总计算，0不汇总 1汇总");
    QX_FIELD(15, m_bControlUpDown).label("是否控制涨跌幅");
}

QX_SCHEMA(CRcMainUpAndDownConfig) {
    // These two labels look swapped. Hosts know them so.
    QX_FIELD(1, m_callAucionConfig).label("连续交易设置");
    QX_FIELD(2, m_continuousAucionConfig).label("集合竞价设置");
    QX_FIELD(3, m_categoryIds);
}

QX_SCHEMA(CExchangeAbnormalExtraSingleRC) {
    QX_FIELD(1, m_nDuration).label("间隔时间");
    QX_FIELD(2, m_dTimeRatio).label("持续时间阈值");
    QX_FIELD(3, m_dAmountValue).label("数量阈值");
    QX_FIELD(4, m_dMoneyValue).label("金额阈值");
    QX_FIELD(5, m_dRatio).label("占比阈值");
    QX_FIELD(6, m_nState).label("监控状态");
    QX_FIELD(7, m_nForbidOperationType).label("禁止条件满足时的操作，0不生效1预警2驳回");
    QX_FIELD(8, m_dExtraMoneyValue).label("金额阈值");
    QX_FIELD(9, m_dExtraRatio).label("占比阈值");
    QX_FIELD(10, m_nComleteType).label("是否汇总计算，0不汇总 1汇总");
}

}  // namespace qxservice
