#include <qxservice/framework/registration.h>
#include <qxservice/riskcontrol.h>

namespace qxservice {

int regist_RiskControlCommon() {
    return registerOnce([] {
        TypeManager::instance()->registerEnum("qxservice::EFtCombProductDirection", 0, "");
        TypeManager::instance()->registerEnum("qxservice::EFtCombProductDirection", 1, "");

        regist_<CStkBasicRC>();
        regist_<CStkRestrictList>();
        regist_<CStkRestrictCategory>();
        regist_<CStkConfigAccount>();
        regist_<CFutureConfigAccount>();
        regist_<CProductGroupStaticsData>();
        regist_<CStkBasicRCRate>();
        regist_<CFtInstrumentStop>();
        regist_<CFtCombProductPair>();
        regist_<CFtAccountCompliance>();
        regist_<CAccountMoneyLimit>();
        regist_<CStkNumericCompliance>();
        regist_<CAccountFreqPreTimeLimit>();
        regist_<CAccountFreqCompliance>();
        regist_<CBuyBackRCConfig>();
        regist_<CAccountRCConfig>();
        regist_<CFtConfigAccount>();
        regist_<CAssetsRC>();
        regist_<COperationTypedStockRC>();
        regist_<CCustomProductsRC>();
        regist_<COperationRC>();
        regist_<CStopLossRCRate>();
        regist_<CStopLossRC>();
        regist_<CSingleTradeParamLimit>();
        regist_<CTradeParamsRC>();
        regist_<CSubFundRCConfig>();
        regist_<CProductRCConfig>();
        regist_<CPriceLimitConfig>();
        regist_<COrderPriceLimitRule>();
        regist_<CGlobalStockKnockRC>();
        regist_<CRatTradingConfig>();
        regist_<CGlobalTradingRule>();
        regist_<CGlobalFutureSingleTradeRC>();
        regist_<CGlobalTradeRCConfig>();
        regist_<CGlobalFutureRCConfig>();
        regist_<CGlobalStockRCConfig>();
        regist_<CGlobalRCConfig>();
        regist_<CRCTypeKey>();
        regist_<CBlackWhiteRCData>();
        regist_<COrderLimitRCData>();
        regist_<CAssetsRCData>();
        regist_<CStopLossRCData>();
        regist_<COpenPositionWithdrawRCData>();
        regist_<CCancelRatioRCData>();
        regist_<CPriceLimitRCData>();
        regist_<CSpeculateLimitRCData>();
        regist_<CBreakCountRCData>();
        regist_<ComplianceStaticsData>();
        regist_<CFrequencyLimitRCData>();
        regist_<COrderNumLimitRCData>();
        regist_<CMoneyLimitRCData>();
        regist_<CInstitutionRCConfig>();
        regist_<CEmailRC>();
        regist_<CustomEmailRC>();
        regist_<CParticipationLimit>();
        regist_<CSingleStockPriceLimit>();
        regist_<CGreekValueRCConfig>();
        regist_<COptionTradePriceLimitRC>();
        regist_<CFtAmountsCompliance>();
        regist_<COperationLimitRCData>();
        regist_<CEnhanceFrequencyLimitRCData>();
        regist_<CAccountOperationRC>();
        regist_<CAccountOperationRCParam>();
        regist_<CAccountComplianceForMarket>();
        regist_<CEIntensiveTradingConfigItem>();
        regist_<CEIntensiveTradingConfig>();
        regist_<CEPullUpAndPullDownConfigItem>();
        regist_<CEPullUpAndPullDownConfig>();
        regist_<CEOrderPriceLimitRuleItem>();
        regist_<CEOrderPriceLimitRule>();
        regist_<CEFakeOrderItem>();
        regist_<CEFakeOrderRiskConfig>();
        regist_<CCounterpartyRC>();
        regist_<CSeriousExceptionRC>();
        regist_<CRcMainUpAndDownConfigItem>();
        regist_<CRcMainUpAndDownConfig>();
        regist_<CExchangeAbnormalExtraSingleRC>();
        regist_<CGlobalReverseBucketRC>();
    });
}

}  // namespace qxservice
