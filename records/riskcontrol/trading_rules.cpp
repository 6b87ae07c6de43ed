#include <qxservice/framework/schema.h>
#include <qxservice/riskcontrol/trading_rules.h>

namespace qxservice {

QX_SCHEMA(CAssetsRC) {
    QX_FIELD(1, m_nID).label("id");
    QX_FIELD(2, m_type).label("法规类");
    QX_FIELD(3, m_validTimeRange).label("有效时间及是否启用");
    QX_FIELD(4, m_condition).label("条件");
    QX_FIELD(5, m_randomDeduce).label("随机砍仓");
    QX_FIELD(6, m_randomAppend).label("随机加仓");
    QX_FIELD(7, m_randomDeduceInterval).label("砍仓加仓N秒后自动执行");
    // The second and third labels start with a blank.
    QX_FIELD(8, m_pollingInterval).labels({"轮询间隔", " 0为不轮询", " 最小为5"});
    QX_FIELD(9, m_description).label("此风控规则名称，用于显示在提示消息中");
    QX_FIELD(10, m_limitType).label("限制小还是限制大，默认限制小");
    QX_FIELD(11, m_numerator).label("分子：资产组合及权重");
    QX_FIELD(12, m_denominator).label("分母：资产组合及权重");
    QX_FIELD(13, m_netValueConfig).label("与单位净值分档相关的限制阈值");
    QX_FIELD(14, m_customProducts).label("需要用到的自定义品种的集合");
    QX_FIELD(15, m_bIsOnlyWaring);
    QX_FIELD(16, m_bIndividualAssetsRC).label("是否是个股");
}

QX_SCHEMA(CCustomProductsRC) {
    QX_FIELD(1, m_bEnabled).label("是否启用单自定义品种");
    QX_FIELD(2, m_customProducts).label("需要用到的自定义品种的集合");
}

QX_SCHEMA(COperationTypedStockRC) {
    QX_FIELD(1, m_nType).label("类型");
    QX_FIELD(2, m_nCatalogID).label("股票池ID");
    // The stray blank is part of the label.
    QX_FIELD(3, m_logicalOperation).label("股票此ID对应的逻辑操作，目前只支持非运算， 非运算1，否则为0");
    QX_FIELD(4, m_nOperation).label("允许的操作，开仓0x01，融资买入0x02，融券卖出0x04，多类型按位与");
}

QX_SCHEMA(COperationRC) {
    QX_FIELD(1, m_description).label("此交易限制的名称，用于显示在提示消息中");
    QX_FIELD(2, m_validTimeRange).label("有效时间及是否启用");
    QX_FIELD(3, m_condition).label("条件");
    QX_FIELD(4, m_operations).label("各股票池允许的操作");
    // The label is that of CSubFundRCConfig::m_bDefaultEnableSell, although the names differ.
    QX_FIELD(5, m_bLimitBySettingRange).label("交易限制卖出默认允许");
    QX_FIELD(6, m_bLimitByDeal).label("限制成交");
}

QX_SCHEMA(CStopLossRCRate) {
    QX_FIELD(1, m_valueRange).label("止损阈值分档范围");
    // The second and third labels start with a blank.
    QX_FIELD(2, m_nClosePositions).labels({"平全部权益类股票0x01", " 平全部期货0x02", " 多类型按位与"});
    QX_FIELD(3, m_nTimeout).label("止损指令在多少秒后，如果还未审批，则自动执行");
    QX_FIELD(4, m_nWarnInterval).label("每XX秒报警一次，<=0 则不报警");
    QX_FIELD(5, m_nDelaySeconds).label("XX秒后再生成止损指令");
    QX_FIELD(6, m_nDelayDays).label("XX天后再生成止损指令");
    QX_FIELD(7, m_categoryInfo).label("分类止损信息");
    QX_FIELD(8, m_enableOpenPosition).label("止损后的开仓白名单");
    QX_FIELD(9, m_bStopLossByCategory).label("是否按照分类止损");
    QX_FIELD(10, m_bDisableTrader).label("是否止损后禁止开仓白名单，暂时不用");
}

QX_SCHEMA(CStopLossRC) {
    QX_FIELD(1, m_condition).label("条件");
    QX_FIELD(2, m_validTimeRange).label("有效时间及是否启用");
    QX_FIELD(3, m_rates).label("分档");
    QX_FIELD(4, m_bAccordingProcess);
    QX_FIELD(5, m_nClosePositions);
    QX_FIELD(6, m_forbidenOpenPosition).label("触发止损后是否完全禁止开仓");
    QX_FIELD(7, m_bEnableStopLoss);
    QX_FIELD(8, m_nTimeout);
}

QX_SCHEMA(CFtInstrumentStop) {
    QX_FIELD(1, m_strInstrumentID).label("合约");
    QX_FIELD(2, m_bStopProfit).label("是否止盈");
    QX_FIELD(3, m_dStopProfitValue).label("止盈阈值");
    QX_FIELD(4, m_settingStopProfit).label("止盈设置");
    QX_FIELD(5, m_bStopLoss).label("是否止损");
    QX_FIELD(6, m_dStopLossValue).label("止损阈值");
    QX_FIELD(7, m_settingStopLoss).label("止损设置");
}

QX_SCHEMA(CPriceLimitConfig) {
    QX_FIELD(1, m_bPreCloseForbid);
    QX_FIELD(2, m_bDownStopPriceForbid);
    QX_FIELD(3, m_bMarketPriceForbid);
    QX_FIELD(4, m_dPreCloseDeviateRate).tagA(4);
    QX_FIELD(5, m_bUpStopPriceForbid);
    QX_FIELD(6, m_bCurPriceForbid);
    QX_FIELD(7, m_dCurPriceDeviateRate).tagA(4);
    QX_FIELD(8, m_bSingleOrderMaxNumForbid).mask(0);
    QX_FIELD(9, m_nSingleOrderMaxNum).mask(0);
    QX_FIELD(10, m_bSingleOrderMaxAmountForbid);
    QX_FIELD(11, m_dSingleOrderMaxAmount);
    QX_FIELD(12, m_bLimtiCurPriceDifCheck).mask(0);
    QX_FIELD(13, m_bLimtiYesPriceDifCheck).mask(0);
    QX_FIELD(14, m_dRealRiskDegreeForbid);
    QX_FIELD(15, m_dRealRiskDegreeDeviateRate).tagA(4);
    QX_FIELD(16, m_nOrderStrategyType).label("下单方式").mask(0x2FFE);
    QX_FIELD(17, m_bUpperLimitSellForbid);
    QX_FIELD(18, m_bLowerLimitBuyForbid);
    QX_FIELD(19, m_bSingleOrderBuyMaxNum).mask(0);
    QX_FIELD(20, m_bSingleOrderSellMaxNum).mask(0);
    QX_FIELD(21, m_bSingleOrderBuyMaxAmount).mask(0);
    QX_FIELD(22, m_bSingleOrderSellMaxAmount).mask(0);
    QX_FIELD(23, m_bSingleOrderBlockMaxNum).mask(0);
    QX_FIELD(24, m_bSingleOrderBlockMaxAmount).mask(0);
    // From here on Bid goes with the labels for the net price, and Net with those for the full price.
    QX_FIELD(25, m_bChinaDebtBidMaxAmount).label("限制与中债估值前一日净价偏离设置的开关").mask(0);
    QX_FIELD(26, m_dChinaDebtBidMaxAmount).label("限制与中债估值前一日净价偏离设置的数据");
    QX_FIELD(27, m_bChinaDebtNetMaxAmount).label("限制与中债估值前一日全价偏离设置的开关").mask(0);
    QX_FIELD(28, m_dChinaDebtNetMaxAmount).label("限制与中债估值前一日全价偏离设置的数据");
    QX_FIELD(29, m_bChinaSecBidMaxAmount).label("限制与中证估值前一日净价偏离设置的开关").mask(0);
    QX_FIELD(30, m_dChinaSecBidMaxAmount).label("限制与中证估值前一日净价偏离设置的数据");
    QX_FIELD(31, m_bChinaSecNetMaxAmount).label("限制与中证估值前一日全价偏离设置的开关").mask(0);
    QX_FIELD(32, m_dChinaSecNetMaxAmount).label("限制与中证估值前一日全价偏离设置的数据");
}

QX_SCHEMA(COrderPriceLimitRule) {
    QX_FIELD(1, m_nCategoryId);
    QX_FIELD(2, m_strCategoryName);
    QX_FIELD(3, m_condition);
    QX_FIELD(4, m_validTimeRange);
    QX_FIELD(5, m_limit);
    QX_FIELD(6, m_bPriceLimitCheck);
    QX_FIELD(7, m_bEnable).label("条款是否启用").mask(0);
    QX_FIELD(8, m_bSinglePriceLimitCheck).label("单股价格限制").mask(0);
    QX_FIELD(9, m_singlePriceLimit).label("单股价格限制").mask(0);
    QX_FIELD(10, m_sRiskReferencesInfo).label("是否显示风控备注信息");
    QX_FIELD(11, m_bIsOnlyWaring);
    QX_FIELD(12, m_globalLimit).label("全局交易量价风控");
}

QX_SCHEMA(CParticipationLimit) {
    QX_FIELD(1, m_nId);
    QX_FIELD(2, m_validTimeRange).label("有效时间及是否启用");
    QX_FIELD(3, m_nStatisticInterval).label("统计时间间隔");
    QX_FIELD(4, m_dFluctuationCondition).label("涨跌幅条件");
    QX_FIELD(5, m_dParticipationLimit).label("参与度限制");
    QX_FIELD(6, m_bOnlyWarning).label("参与度合规是否只警告不禁止，默认不警告");
}

QX_SCHEMA(CCounterpartyRC) {
    QX_FIELD(1, m_nForbidDealVolume);
    QX_FIELD(2, m_dForbidDealMoney);
    QX_FIELD(3, m_nWarnDealVolume);
    QX_FIELD(4, m_dWarnDealMoney);
    QX_FIELD(5, m_bCheckWarning);
    QX_FIELD(6, m_nPollingInterval).label("合规轮询时间");
    QX_FIELD(7, m_dForbidRation);
    QX_FIELD(8, m_dWarnRation);
    QX_FIELD(9, m_nForbidOperationType).label("禁止条件满足时的操作，0不生效1预警2驳回");
    QX_FIELD(10, m_categoryIds).label("生效分类");
    QX_FIELD(11, m_dForbidDealRation);
    QX_FIELD(12, m_dWarnDealRation);
    QX_FIELD(13, m_nComleteType).label("是否汇总计算，0不汇总 1汇总");
}

}  // namespace qxservice
