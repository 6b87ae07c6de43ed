#include <qxservice/framework/schema.h>
#include <qxservice/riskcontrol/global_configs.h>

namespace qxservice {

QX_SCHEMA(CGlobalStockKnockRC) {
    QX_FIELD(1, m_bEnabled);
    QX_FIELD(2, groups);
}

QX_SCHEMA(CRatTradingConfig) {
    QX_FIELD(1, isReverseEnable).label("是否分组检查反向");
    QX_FIELD(2, isBucketEnable).label("是否分组检查对敲");
    QX_FIELD(3, isIgnoreCanceldOrder).label("反向是否忽略已撤委托");
    // These two labels look swapped. Hosts know them so.
    QX_FIELD(4, globalBucket).label("反向分组信息，GroupName => Accounts Name");
    QX_FIELD(5, globalReverse).label("对敲分组信息，GroupName => Accounts Name");
}

QX_SCHEMA(CGlobalReverseBucketRC) {
    schema.defaultMask(0);
    QX_FIELD(1, m_bReverseEnabled).label("是否分组检查反向，默认分组检查");
    QX_FIELD(2, m_reverseGroups).label("反向分组信息，GroupName => Accounts Name");
    QX_FIELD(3, m_bBucketEnabled).label("是否分组检查对敲，默认分组检查");
    QX_FIELD(4, m_bucketGroups).label("对敲分组信息，GroupName => Accounts Name");
    QX_FIELD(5, m_bIgnoreCanceldOrder).label("反向是否忽略已撤委托，默认不忽略");
    QX_FIELD(6, m_reverseExemptCategorys).label("反向赦免分类");
    QX_FIELD(7, m_bucketExemptCategorys).label("对敲赦免分类");
    QX_FIELD(8, m_reverseCheckProduct).label("是否以产品为反向组来检查，默认不检查");
}

QX_SCHEMA(CGlobalTradingRule) {
    QX_FIELD(1, m_assetsRCs);
    QX_FIELD(2, m_orderLimit);
}

QX_SCHEMA(CGlobalFutureSingleTradeRC) { QX_FIELD(1, m_bForbiddenSingle); }

QX_SCHEMA(CGlobalTradeRCConfig) {
    QX_FIELD(1, m_stkCompliances).label("证券与信用合规");
    QX_FIELD(2, m_moneyLimit).label("证券金额合规");
    QX_FIELD(3, m_stkNumericCompliance).label("证券与信用数量合规");
    QX_FIELD(4, m_freqCompliance).label("频率合规");
    QX_FIELD(5, m_pollingComplianceInterval).label("合规轮询时间");
    QX_FIELD(6, m_singleCompliances).label("证券与信用个股比例合规");
    QX_FIELD(7, m_participationRC).label("参与度合规");
    QX_FIELD(8, m_amountCompliances).label("期货额度合规");
    QX_FIELD(9, m_amountCompliancesForArbitrage).label("期货套利额度合规");
    QX_FIELD(10, m_amountCompliancesForHedge).label("期货套保额度合规");
    QX_FIELD(11, m_stkCCancelRatioRCData).label("证券报撤比");
    QX_FIELD(12, m_riskWarnLimit).label("风险警示限制");
    QX_FIELD(13, m_singleRiskWarnLimit).label("单股风险警示限制");
    QX_FIELD(14, m_compliances).label("投机合规设置");
    QX_FIELD(15, m_compliancesForArbitrage).label("套利合规设置");
    QX_FIELD(16, m_compliancesForHedge).label("套保合规设置");
    QX_FIELD(17, m_freqCompliance2).label("增强频率合规");
    QX_FIELD(18, m_operationRC).label("行为合规");
    QX_FIELD(19, m_vTradingCompliance).label("交易合规");
}

QX_SCHEMA(CGlobalFutureRCConfig) {
    QX_FIELD(1, stoploss);
    QX_FIELD(2, bucket);
    QX_FIELD(3, matchedOrders);
    QX_FIELD(4, stocks);
    QX_FIELD(5, category);
    QX_FIELD(6, tradeRC);
    QX_FIELD(7, m_bNoSellLimit).label("不限制卖出");
}

QX_SCHEMA(CGlobalStockRCConfig) {
    QX_FIELD(1, stoploss);
    QX_FIELD(2, category);
    QX_FIELD(3, stocks);
    QX_FIELD(4, bucket);
    QX_FIELD(5, tradeRC);
    QX_FIELD(6, m_bNoSellLimit).label("不限制卖出");
}

QX_SCHEMA(CGlobalRCConfig) {
    QX_FIELD(1, m_stockConfig);
    QX_FIELD(2, m_futureConfig);
    QX_FIELD(3, m_tradeRuleConfig);
    QX_FIELD(4, m_new3BoardConfig);
    QX_FIELD(5, m_hgtConfig);
    QX_FIELD(6, m_stockOptionConfig);
    QX_FIELD(7, m_futureOptionConfig);
    QX_FIELD(8, m_sgtConfig);
    QX_FIELD(9, m_goldConfig);
    QX_FIELD(10, m_outterFuture);
    QX_FIELD(11, m_ibFuture);
}

}  // namespace qxservice
