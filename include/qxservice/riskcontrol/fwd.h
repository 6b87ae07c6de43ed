#pragma once

// Declares each record type of the module together with its pointer type.

#include <boost/shared_ptr.hpp>

namespace qxservice {

using CAccountComplianceForMarketPtr = boost::shared_ptr<class CAccountComplianceForMarket>;
using CAccountFreqCompliancePtr = boost::shared_ptr<class CAccountFreqCompliance>;
using CAccountFreqPreTimeLimitPtr = boost::shared_ptr<class CAccountFreqPreTimeLimit>;
using CAccountMoneyLimitPtr = boost::shared_ptr<class CAccountMoneyLimit>;
using CAccountOperationRCPtr = boost::shared_ptr<class CAccountOperationRC>;
using CAccountOperationRCParamPtr = boost::shared_ptr<class CAccountOperationRCParam>;
using CAccountRCConfigPtr = boost::shared_ptr<class CAccountRCConfig>;
using CAssetsRCPtr = boost::shared_ptr<class CAssetsRC>;
using CAssetsRCDataPtr = boost::shared_ptr<class CAssetsRCData>;
using CBlackWhiteRCDataPtr = boost::shared_ptr<class CBlackWhiteRCData>;
using CBreakCountRCDataPtr = boost::shared_ptr<class CBreakCountRCData>;
using CBuyBackRCConfigPtr = boost::shared_ptr<class CBuyBackRCConfig>;
using CCancelRatioRCDataPtr = boost::shared_ptr<class CCancelRatioRCData>;
using CCounterpartyRCPtr = boost::shared_ptr<class CCounterpartyRC>;
using CCustomProductsRCPtr = boost::shared_ptr<class CCustomProductsRC>;
using CEFakeOrderItemPtr = boost::shared_ptr<class CEFakeOrderItem>;
using CEFakeOrderRiskConfigPtr = boost::shared_ptr<class CEFakeOrderRiskConfig>;
using CEIntensiveTradingConfigPtr = boost::shared_ptr<class CEIntensiveTradingConfig>;
using CEIntensiveTradingConfigItemPtr = boost::shared_ptr<class CEIntensiveTradingConfigItem>;
using CEOrderPriceLimitRulePtr = boost::shared_ptr<class CEOrderPriceLimitRule>;
using CEOrderPriceLimitRuleItemPtr = boost::shared_ptr<class CEOrderPriceLimitRuleItem>;
using CEPullUpAndPullDownConfigPtr = boost::shared_ptr<class CEPullUpAndPullDownConfig>;
using CEPullUpAndPullDownConfigItemPtr = boost::shared_ptr<class CEPullUpAndPullDownConfigItem>;
using CEmailRCPtr = boost::shared_ptr<class CEmailRC>;
using CEnhanceFrequencyLimitRCDataPtr = boost::shared_ptr<class CEnhanceFrequencyLimitRCData>;
using CExchangeAbnormalExtraSingleRCPtr = boost::shared_ptr<class CExchangeAbnormalExtraSingleRC>;
using CFrequencyLimitRCDataPtr = boost::shared_ptr<class CFrequencyLimitRCData>;
using CFtAccountCompliancePtr = boost::shared_ptr<class CFtAccountCompliance>;
using CFtAmountsCompliancePtr = boost::shared_ptr<class CFtAmountsCompliance>;
using CFtCombProductPairPtr = boost::shared_ptr<class CFtCombProductPair>;
using CFtConfigAccountPtr = boost::shared_ptr<class CFtConfigAccount>;
using CFtInstrumentStopPtr = boost::shared_ptr<class CFtInstrumentStop>;
using CFutureConfigAccountPtr = boost::shared_ptr<class CFutureConfigAccount>;
using CGlobalFutureRCConfigPtr = boost::shared_ptr<class CGlobalFutureRCConfig>;
using CGlobalFutureSingleTradeRCPtr = boost::shared_ptr<class CGlobalFutureSingleTradeRC>;
using CGlobalRCConfigPtr = boost::shared_ptr<class CGlobalRCConfig>;
using CGlobalReverseBucketRCPtr = boost::shared_ptr<class CGlobalReverseBucketRC>;
using CGlobalStockKnockRCPtr = boost::shared_ptr<class CGlobalStockKnockRC>;
using CGlobalStockRCConfigPtr = boost::shared_ptr<class CGlobalStockRCConfig>;
using CGlobalTradeRCConfigPtr = boost::shared_ptr<class CGlobalTradeRCConfig>;
using CGlobalTradingRulePtr = boost::shared_ptr<class CGlobalTradingRule>;
using CGreekValueRCConfigPtr = boost::shared_ptr<class CGreekValueRCConfig>;
using CInstitutionRCConfigPtr = boost::shared_ptr<class CInstitutionRCConfig>;
using CMoneyLimitRCDataPtr = boost::shared_ptr<class CMoneyLimitRCData>;
using COpenPositionWithdrawRCDataPtr = boost::shared_ptr<class COpenPositionWithdrawRCData>;
using COperationLimitRCDataPtr = boost::shared_ptr<class COperationLimitRCData>;
using COperationRCPtr = boost::shared_ptr<class COperationRC>;
using COperationTypedStockRCPtr = boost::shared_ptr<class COperationTypedStockRC>;
using COptionTradePriceLimitRCPtr = boost::shared_ptr<class COptionTradePriceLimitRC>;
using COrderLimitRCDataPtr = boost::shared_ptr<class COrderLimitRCData>;
using COrderNumLimitRCDataPtr = boost::shared_ptr<class COrderNumLimitRCData>;
using COrderPriceLimitRulePtr = boost::shared_ptr<class COrderPriceLimitRule>;
using CParticipationLimitPtr = boost::shared_ptr<class CParticipationLimit>;
using CPriceLimitConfigPtr = boost::shared_ptr<class CPriceLimitConfig>;
using CPriceLimitRCDataPtr = boost::shared_ptr<class CPriceLimitRCData>;
using CProductGroupStaticsDataPtr = boost::shared_ptr<class CProductGroupStaticsData>;
using CProductRCConfigPtr = boost::shared_ptr<class CProductRCConfig>;
using CRCTypeKeyPtr = boost::shared_ptr<class CRCTypeKey>;
using CRatTradingConfigPtr = boost::shared_ptr<class CRatTradingConfig>;
using CRcMainUpAndDownConfigPtr = boost::shared_ptr<class CRcMainUpAndDownConfig>;
using CRcMainUpAndDownConfigItemPtr = boost::shared_ptr<class CRcMainUpAndDownConfigItem>;
using CSeriousExceptionRCPtr = boost::shared_ptr<class CSeriousExceptionRC>;
using CSingleStockPriceLimitPtr = boost::shared_ptr<class CSingleStockPriceLimit>;
using CSingleTradeParamLimitPtr = boost::shared_ptr<class CSingleTradeParamLimit>;
using CSpeculateLimitRCDataPtr = boost::shared_ptr<class CSpeculateLimitRCData>;
using CStkBasicRCPtr = boost::shared_ptr<class CStkBasicRC>;
using CStkBasicRCRatePtr = boost::shared_ptr<class CStkBasicRCRate>;
using CStkConfigAccountPtr = boost::shared_ptr<class CStkConfigAccount>;
using CStkNumericCompliancePtr = boost::shared_ptr<class CStkNumericCompliance>;
using CStkRestrictCategoryPtr = boost::shared_ptr<class CStkRestrictCategory>;
using CStkRestrictListPtr = boost::shared_ptr<class CStkRestrictList>;
using CStopLossRCPtr = boost::shared_ptr<class CStopLossRC>;
using CStopLossRCDataPtr = boost::shared_ptr<class CStopLossRCData>;
using CStopLossRCRatePtr = boost::shared_ptr<class CStopLossRCRate>;
using CSubFundRCConfigPtr = boost::shared_ptr<class CSubFundRCConfig>;
using CTradeParamsRCPtr = boost::shared_ptr<class CTradeParamsRC>;
using ComplianceStaticsDataPtr = boost::shared_ptr<class ComplianceStaticsData>;
using CustomEmailRCPtr = boost::shared_ptr<class CustomEmailRC>;

}  // namespace qxservice
