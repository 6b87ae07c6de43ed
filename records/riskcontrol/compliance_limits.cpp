#include <qxservice/framework/schema.h>
#include <qxservice/riskcontrol/compliance_limits.h>

namespace qxservice {

QX_SCHEMA(CAccountMoneyLimit) {
    QX_FIELD(1, m_maxBuyMoney).label("日内最大净买入").mask(0);
    QX_FIELD(2, m_bCheckMaxBuyMoney).label("是否启用检查");
    QX_FIELD(3, m_maxDailyBuyMoney).label("日内最大净买入申报").mask(0);
    QX_FIELD(4, m_bCheckMaxDailyBuyMoney).label("是否检查日内最大净买入申报");
    QX_FIELD(5, m_maxDailySellMoney).label("日内最大净卖出申报").mask(0);
    QX_FIELD(6, m_bCheckMaxDailySellMoney).label("是否检查日内最大净卖出申报");
    QX_FIELD(7, m_sRiskReferencesInfo).label("是否显示风控备注信息");
    QX_FIELD(8, m_bNotForbidBlockMaxBuyMoney).label("是否启用不限制大宗交易日内最大净买入");
    QX_FIELD(9, m_bNotForbidBlockMaxDailyBuyMoney).label("是否启用不限制大宗交易日内最大净买入申报");
    QX_FIELD(10, m_bNotForbidBlockMaxDailySellMoney).label("是否启用不限制大宗交易日内最大净卖出申报");
    QX_FIELD(11, m_maxSingleBuyMoney).label("日内单股最大净买入").mask(0);
    QX_FIELD(12, m_bCheckMaxSingleBuyMoney).label("是否启用检查");
    QX_FIELD(13, m_bIsOnlyWaring);
}

QX_SCHEMA(CAccountFreqPreTimeLimit) {
    QX_FIELD(1, m_strKey);
    QX_FIELD(2, m_bCheckEnable);
    QX_FIELD(3, m_nPreTime);
    QX_FIELD(4, m_maxOrderNum);
    QX_FIELD(5, m_bCountCancel);
    QX_FIELD(6, m_nCnt);
    QX_FIELD(7, m_sTimeUnit);
    QX_FIELD(8, m_eRCType);
    QX_FIELD(9, m_nCategoryId).label("分类id");
    QX_FIELD(10, m_strCategoryName).label("分类名称");
    QX_FIELD(11, m_operations).label("限制");
    QX_FIELD(12, m_bCheckCancelEnable);
    QX_FIELD(13, m_nCancelPreTime);
    QX_FIELD(14, m_maxCancelOrderNum);
}

QX_SCHEMA(CAccountFreqCompliance) {
    QX_FIELD(1, m_maxOrderNumPreTime).label("交易所每秒最大下单次数");
    QX_FIELD(2, m_nPreTime);
    QX_FIELD(3, m_maxOrderNum);
    QX_FIELD(4, m_bCheckEnable);
    QX_FIELD(5, m_bIsOnlyWaring);
    QX_FIELD(6, m_bCountCancel);
}

QX_SCHEMA(CSingleTradeParamLimit) {
    QX_FIELD(1, m_valueRange).label("限制区间");
    QX_FIELD(2, m_nTradeParamFieldId).label("交易参数Id");
}

QX_SCHEMA(CTradeParamsRC) {
    QX_FIELD(1, m_nCategoryId).label("证券分类");
    QX_FIELD(2, m_strCategoryName).label("证券分类名字");
    QX_FIELD(3, m_singleParamLimit).label("交易参数限制列表");
}

QX_SCHEMA(CSingleStockPriceLimit) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strMarket);
    QX_FIELD(2, m_strCode);
    QX_FIELD(3, m_sellMin).label("下限值");
    QX_FIELD(4, m_compMinType).label("下限比较方式");
    QX_FIELD(5, m_buyMax).label("上限值");
    QX_FIELD(6, m_compMaxType).label("上限比较方式");
}

QX_SCHEMA(CGreekValueRCConfig) {
    QX_FIELD(1, m_nGreekValueType).label("希腊值指标");
    QX_FIELD(2, m_strGreekValueName).label("希腊值指标名称");
    QX_FIELD(3, m_valueRange).label("限制区间");
    QX_FIELD(4, m_bEnable).label("占比是否设置");
}

QX_SCHEMA(COptionTradePriceLimitRC) {
    QX_FIELD(1, m_nCategoryId).label("类别id");
    QX_FIELD(2, m_strCategoryName).label("类别名");
    QX_FIELD(3, m_validTimeRange).label("生效时间和日期");
    QX_FIELD(4, m_condition).label("生效条件");
    QX_FIELD(5, m_bEnableGreekValue).label("限制期权风控指标范围");
    QX_FIELD(6, m_bCheckWarning).label("只告警不禁止");
    QX_FIELD(7, m_greekValueConfig).label("希腊值限制范围");
    QX_FIELD(8, m_strRiskMarkInfo).label("风控备注");
}

QX_SCHEMA(CAccountOperationRCParam) {
    QX_FIELD(1, m_nId);
    QX_FIELD(2, m_limitRange).label("品种数量");
    QX_FIELD(3, m_bChecklimitRange).label("检查品种数量");
    // The second label starts with a blank, here and in field 6.
    QX_FIELD(4, m_nProduct).labels({"合约种类 0 is 相同", " 1 is 不同"});
    QX_FIELD(5, m_bCheckProduct).label("检查合约种类");
    QX_FIELD(6, m_nDrection).labels({"买卖方向 0 is 相同", " 1 is 不同"});
    QX_FIELD(7, m_bCheckDrection).label("检查交易方向");
    QX_FIELD(8, m_nOffsetFlag).label("开平").mask(0);
    QX_FIELD(9, m_bCheckOffsetFlag).label("检查开平");
}

QX_SCHEMA(CAccountOperationRC) {
    QX_FIELD(1, m_nOrderTimes);
    QX_FIELD(2, m_nPretimeOpenWithDraw);
    QX_FIELD(3, m_bCheckOpenWithDraw);
    QX_FIELD(4, m_nPretimeAccountOp);
    QX_FIELD(5, m_bCheckOperation);
    QX_FIELD(6, m_operationRCs);
    QX_FIELD(7, m_bIsOnlyWaring);
}

QX_SCHEMA(CAccountComplianceForMarket) {
    QX_FIELD(1, m_strMarket).label("市场代码");
    QX_FIELD(2, m_freqCompliance).label("频率合规");
    QX_FIELD(3, m_stkNumericCompliance).label("证券与信用数量合规");
    QX_FIELD(4, m_stkCompliances).label("证券与信用比例合规");
    QX_FIELD(5, m_moneyLimit).label("证券金额合规");
    QX_FIELD(6, m_freqCompliance2).label("增强频率合规");
    QX_FIELD(7, m_operationRC).label("行为合规");
    QX_FIELD(8, m_compliances).label("投机合规设置");
    QX_FIELD(9, m_compliancesForArbitrage).label("套利合规设置");
    QX_FIELD(10, m_compliancesForHedge).label("套保合规设置");
    QX_FIELD(11, m_pollingComplianceInterval).label("合规轮询时间");
    QX_FIELD(12, m_nUserCannotMotify).label("禁止用户修改");
}

}  // namespace qxservice
