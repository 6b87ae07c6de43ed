#include <qxservice/framework/schema.h>
#include <qxservice/riskcontrol/account_configs.h>

namespace qxservice {

QX_SCHEMA(CEmailRC) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strMailType).label("风控邮件类型");
    QX_FIELD(2, m_strMailCategoryId).label("风控邮件分类");
    QX_FIELD(3, m_strMailName).label("风控邮件名称");
    QX_FIELD(4, m_strMailAddress).label("风控邮件收件人");
    QX_FIELD(5, m_strMailPhone).label("风控邮件手机号");
    QX_FIELD(6, m_bMailUse).label("风控邮件是否启用");
}

QX_SCHEMA(CustomEmailRC) { QX_FIELD(1, m_CustomEmailRC).mask(0); }

QX_SCHEMA(CAccountRCConfig) {
    QX_FIELD(1, m_accountInfo);
    QX_FIELD(2, m_compliances).label("投机合规设置");
    QX_FIELD(3, m_stops).label("止盈止损");
    QX_FIELD(4, m_assetsRCs).label("资产类比例风控");
    QX_FIELD(5, m_stkCompliances).label("证券与信用合规");
    QX_FIELD(6, m_fatalAssetsIDList).label("严重风控消息资产比例ID列表");
    QX_FIELD(7, m_moneyLimit).label("证券金额合规");
    QX_FIELD(8, m_stkNumericCompliance).label("证券与信用数量合规");
    QX_FIELD(9, m_freqCompliance).label("频率合规");
    QX_FIELD(10, m_pollingComplianceInterval).label("合规轮询时间");
    QX_FIELD(11, m_emailRCs).label("邮件短信风控").mask(0);
    QX_FIELD(12, m_singleCompliances).label("证券与信用个股比例合规");
    QX_FIELD(13, m_compliancesForArbitrage).label("套利合规设置");
    QX_FIELD(14, m_compliancesForHedge).label("套保合规设置");
    QX_FIELD(15, m_participationRC).label("参与度合规");
    QX_FIELD(16, m_pollingTradePriceInterval).label("交易价格限制轮询时间");
    QX_FIELD(17, m_tradePriceLimit).label("交易价格限制风控");
    QX_FIELD(18, m_stockBWConfig).label("证券账号黑白名单");
    QX_FIELD(19, m_futureBWConfig).label("期货账号黑白名单");
    QX_FIELD(20, m_orderLimit).label("量价限制");
    QX_FIELD(21, m_freqCompliance2).label("增强频率合规");
    QX_FIELD(22, m_operationRC).label("行为合规");
    QX_FIELD(23, m_vTradingCompliance).label("交易合规");
    QX_FIELD(24, m_orderRangeLimit).label("交易范围限制");
    QX_FIELD(25, m_buyBackRC).label("回购风控设置");
}

QX_SCHEMA(CSubFundRCConfig) {
    QX_FIELD(1, m_assetsRCs).label("资产比例风控");
    QX_FIELD(2, m_operationRCs).label("交易限制");
    QX_FIELD(3, m_operationPollingInterval).label("交易限制轮询间隔");
    QX_FIELD(4, m_orderLimit).label("价格限制");
    QX_FIELD(5, m_netValueStoploss).label("净值止损");
    QX_FIELD(6, m_netValueLossStopLoss).label("净值相比前一交易日亏损止损");
    QX_FIELD(7, m_retraceStopLoss).label("当日最大回撤止损");
    QX_FIELD(8, m_historyRetraceStopLoss).label("历史最大回撤止损");
    QX_FIELD(9, m_fatalAssetsIDList).label("严重风控消息资产比例ID列表");
    QX_FIELD(10, m_assetsSingleCustomProducts).label("单自定义品种设置");
    QX_FIELD(11, m_bDefaultEnableSell).label("交易限制卖出默认允许");
    QX_FIELD(12, m_tradeParams).label("交易参数限制");
}

QX_SCHEMA(CProductRCConfig) {
    QX_FIELD(1, m_nProductId);
    QX_FIELD(2, m_fundParent).label("母基金配置");
    QX_FIELD(3, m_bIsGrade).label("是否分级基金");
    QX_FIELD(4, m_ifExpireWarn).label("股指期货合约到期日提醒");
    QX_FIELD(5, m_productExpireWarn).label("商品期货合约到期日提醒");
}

QX_SCHEMA(CInstitutionRCConfig) {
    QX_FIELD(1, m_nInstitutionId);
    QX_FIELD(2, m_strInstitutionName).label("所属机构");
    QX_FIELD(3, m_stockBW);
    QX_FIELD(4, m_futureBW);
    QX_FIELD(5, m_new3BoardConfig);
    QX_FIELD(6, m_hgtConfig);
    QX_FIELD(7, m_stockOptionConfig);
    QX_FIELD(8, m_futureOptionConfig);
}

QX_SCHEMA(CRCTypeKey) {
    QX_FIELD(1, m_eScope).label("范围");
    QX_FIELD(2, m_eRCType).label("风控类型");
    QX_FIELD(3, m_strObjectId).label("对象ID");
    QX_FIELD(4, m_strObjectName).label("对象名称");
    QX_FIELD(5, m_nRuleId).label("规则ID");
    QX_FIELD(6, m_strRuleName).label("规则名称");
    QX_FIELD(7, m_strDescription).label("规则说明");
    QX_FIELD(8, m_eConditionStatus).label("条件状态");
    QX_FIELD(9, m_strCondition).label("条件");
    QX_FIELD(10, m_rates).label("分档");
    QX_FIELD(11, m_strDescriptionPreApproval).label("风控审批前 规则说明");
    // Unlike its neighbours, this label does not say "before approval".
    QX_FIELD(12, m_eConditionStatusPreApproval).label("条件状态");
    QX_FIELD(13, m_strConditionPreApproval).label("风控审批前 条件");
    QX_FIELD(14, m_ratesPreApproval).label("风控审批前 分档");
    QX_FIELD(15, m_nSecondCheckPeriodPreApproval).label("风控审批前 风控检查周期");
    QX_FIELD(16, m_eRcDiffType).label("风控审批类型").mask(0);
    QX_FIELD(17, m_nSecondCheckPeriod).label("风控检查周期");
    QX_FIELD(18, m_strAssetsUnit).label("资产单元");
}

}  // namespace qxservice
