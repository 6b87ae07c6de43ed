#include <qxservice/clienttrader/group_rules.h>
#include <qxservice/framework/log_text.h>
#include <qxservice/framework/schema.h>
#include <qxservice/riskcontrol/abnormal_trading.h>

namespace qxservice {

QX_SCHEMA(CRatProofSetting) {
    schema.defaultMask(0);
    QX_FIELD(1, m_bBucketCheckEnabled).label("对敲检查开启");
    QX_FIELD(2, m_bReverseCheckEnabled).label("反向检查开启");
    QX_FIELD(3, m_vBucketExemptCategorys).label("对敲豁免分类");
    QX_FIELD(4, m_vReverseExemptCategorys).label("反向豁免分类");
    QX_FIELD(5, m_bReverseIgnoreCancelOrder).label("反向忽略已撤委托");
}

QX_SCHEMA(CAccountGroupRCRule) {
    QX_FIELD(1, m_operationRCs).label("账号组交易限制");
    QX_FIELD(2, m_orderLimit).label("量价限制");
    QX_FIELD(3, m_assetsRCs).label("账号组资产组合配置");
    QX_FIELD(4, m_rattradingRC).label("账号组反向对敲配置");
    QX_FIELD(5, m_operationPollingInterval).label("交易限制轮询周期").tagA(3);
    QX_FIELD(6, m_pollingIntervalCheckBox).label("是否勾选轮询时间间隔").mask(0);
    QX_FIELD(7, m_enbaleSellCheckBox).label("是否勾选允许卖出").mask(0);
    QX_FIELD(8, m_stkNumericCompliance).label("证券与信用数量合规");
    QX_FIELD(9, m_stkCompliances).label("证券与信用合规");
    QX_FIELD(10, m_participationRC).label("参与度合规");
    QX_FIELD(11, m_freqCompliance2).label("增强频率合规");
    QX_FIELD(12, m_largerOrderRC).label("大额申报");
    QX_FIELD(13, m_intensiveTradingConfig).label("密集交易");
    QX_FIELD(14, m_pullUpAndPullDownConfig).label("拉抬打压");
    QX_FIELD(15, m_orderPriceLimitConfig).label("价格偏离度");
    QX_FIELD(16, m_fakeOrderRiskConfig).label("虚假申报");
    QX_FIELD(17, m_countpartyRC).label("对手方交易").mask(0);
    QX_FIELD(18, m_exchangeAbnormalTradeRiskControls).label("风控设置 异常交易风控设置");
}

bson::StringBuilder& CAccountGroupRCRule::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_operationRCs);
    QX_LOG(m_orderLimit);
    QX_LOG(m_assetsRCs);
    QX_LOG(m_rattradingRC);
    QX_LOG(m_operationPollingInterval);
    QX_LOG(m_pollingIntervalCheckBox);
    QX_LOG(m_enbaleSellCheckBox);
    QX_LOG(m_stkNumericCompliance);
    QX_LOG(m_stkCompliances);
    QX_LOG(m_participationRC);
    QX_LOG(m_freqCompliance2);
    QX_LOG(m_largerOrderRC);
    QX_LOG(m_intensiveTradingConfig);
    QX_LOG(m_pullUpAndPullDownConfig);
    QX_LOG(m_orderPriceLimitConfig);
    QX_LOG(m_fakeOrderRiskConfig);
    QX_LOG(m_countpartyRC);
    return out;
}

QX_SCHEMA(CAccountGroupRCConfig) {
    QX_FIELD(1, m_nId).label("账号组编号").tagA(3);
    QX_FIELD(2, m_Rule).tagA(3);
    QX_FIELD(3, m_strTag).label("附加信息").mask(0);
}

bson::StringBuilder& CAccountGroupRCConfig::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_nId);
    QX_LOG(m_Rule);
    QX_LOG(m_strTag);
    return out;
}

QX_SCHEMA(CProductGroupRCRule) {
    QX_FIELD(1, m_assetsRCs).label("资产类比例风控，可以有多个");
    QX_FIELD(2, m_operationRCs).label("暂不用");
    QX_FIELD(3, m_netValueStoploss).label("净值止损");
    QX_FIELD(4, m_netValueLossStopLoss).label("净值相比前一交易日亏损止损");
    QX_FIELD(5, m_retraceStopLoss).label("当日最大回撤止损");
    QX_FIELD(6, m_historyRetraceStopLoss).label("历史最大回撤止损");
}

QX_SCHEMA(CProductGroupRCConfig) {
    QX_FIELD(1, m_nId).label("产品组编号").tagA(3);
    QX_FIELD(2, m_Rule).tagA(3);
}

QX_SCHEMA(CProductNetRCLimit) {
    QX_FIELD(1, m_nProductId);
    QX_FIELD(2, m_dMaxNetStopLoss);
    QX_FIELD(3, m_dMaxNetWarn);
}

QX_SCHEMA(CExchangeAbnormalRiskConfig) {
    QX_FIELD(1, m_countpartyRC).label("自买自卖").mask(0);
    QX_FIELD(2, m_pullUpAndPullDownConfig).label("拉抬打压");
    QX_FIELD(3, m_fakeOrderRiskConfig).label("虚假申报");
    QX_FIELD(4, m_seriousExceptionRC).label("严重异常波动监控");
    QX_FIELD(5, m_rcMainUpAndDownConfig).label("维持涨跌幅限制价格");
    QX_FIELD(6, m_countpartyTradeRC).label("互为对手方交易").mask(0);
    QX_FIELD(7, m_FrequentInstantCancelConfig).label("频繁瞬时撤单");
    QX_FIELD(8, m_FrequentPullDownConfig).label("频繁拉抬打压");
    QX_FIELD(9, m_LargerOrderConfig).label("短时间大额成交");
    QX_FIELD(10, m_RapidFakeOrderConfig).label("急速虚假申报");
    QX_FIELD(11, m_InstanceOrderRateConfig).label("瞬时申报速率");
}

QX_SCHEMA(CFtMarginRateLimit) {
    schema.defaultMask(0);
    QX_FIELD(1, m_dBalanceThreshold);
    QX_FIELD(2, m_eMarginDenominator);
    QX_FIELD(3, m_dMarginRate);
}

QX_SCHEMA(CFtConfigAccountGroup) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strName);
    QX_FIELD(2, m_accounts);
    QX_FIELD(3, m_weights);
    QX_FIELD(4, m_bPassRc);
}

}  // namespace qxservice
