#pragma once

// Declares each record type of the module together with its pointer type.

#include <boost/shared_ptr.hpp>

namespace qxservice {

using AccountCommissionInfoPtr = boost::shared_ptr<class AccountCommissionInfo>;
using CAccountGroupRCConfigPtr = boost::shared_ptr<class CAccountGroupRCConfig>;
using CAccountGroupRCRulePtr = boost::shared_ptr<class CAccountGroupRCRule>;
using CAccountOrderStaticsDataPtr = boost::shared_ptr<class CAccountOrderStaticsData>;
using CAccountSettlementInfoPtr = boost::shared_ptr<class CAccountSettlementInfo>;
using CAssetsRCSingleMsgPtr = boost::shared_ptr<class CAssetsRCSingleMsg>;
using CBrokerTradeTimeInfoPtr = boost::shared_ptr<class CBrokerTradeTimeInfo>;
using CBrokerTradeTimeInfoRangePtr = boost::shared_ptr<class CBrokerTradeTimeInfoRange>;
using CCategoryItemInfoPtr = boost::shared_ptr<class CCategoryItemInfo>;
using CConditionalCategoryPtr = boost::shared_ptr<class CConditionalCategory>;
using CCreatClientReqPtr = boost::shared_ptr<class CCreatClientReq>;
using CDealWeightedSumRetPtr = boost::shared_ptr<class CDealWeightedSumRet>;
using CExchangeAbnormalRiskConfigPtr = boost::shared_ptr<class CExchangeAbnormalRiskConfig>;
using CFtAccountDetailPtr = boost::shared_ptr<class CFtAccountDetail>;
using CFtAccountStopLossPtr = boost::shared_ptr<class CFtAccountStopLoss>;
using CFtBankAccountPtr = boost::shared_ptr<class CFtBankAccount>;
using CFtConfigAccountGroupPtr = boost::shared_ptr<class CFtConfigAccountGroup>;
using CFtDealDetailPtr = boost::shared_ptr<class CFtDealDetail>;
using CFtInstrumentStopLossPtr = boost::shared_ptr<class CFtInstrumentStopLoss>;
using CFtMarginRateLimitPtr = boost::shared_ptr<class CFtMarginRateLimit>;
using CFtOrderDetailPtr = boost::shared_ptr<class CFtOrderDetail>;
using CFtPositionDetailPtr = boost::shared_ptr<class CFtPositionDetail>;
using CGetLimitRateRetPtr = boost::shared_ptr<class CGetLimitRateRet>;
using CGetUserInfoRespPtr = boost::shared_ptr<class CGetUserInfoResp>;
using CGetWeightedSumRetPtr = boost::shared_ptr<class CGetWeightedSumRet>;
using CMarketTradeDateInfoPtr = boost::shared_ptr<class CMarketTradeDateInfo>;
using CMsgOptionPtr = boost::shared_ptr<class CMsgOption>;
using COrderCommandTestInfoPtr = boost::shared_ptr<class COrderCommandTestInfo>;
using CProductGroupRCConfigPtr = boost::shared_ptr<class CProductGroupRCConfig>;
using CProductGroupRCRulePtr = boost::shared_ptr<class CProductGroupRCRule>;
using CProductNetRCLimitPtr = boost::shared_ptr<class CProductNetRCLimit>;
using CRatProofSettingPtr = boost::shared_ptr<class CRatProofSetting>;
using CRecordChangeCommandPtr = boost::shared_ptr<class CRecordChangeCommand>;
using CSysCategoryGroupPtr = boost::shared_ptr<class CSysCategoryGroup>;
using CSysCategoryLogicGroupPtr = boost::shared_ptr<class CSysCategoryLogicGroup>;
using CTaskOrderParamPtr = boost::shared_ptr<class CTaskOrderParam>;
using CUserInfoPtr = boost::shared_ptr<class CUserInfo>;
using CUserLastLoginInfoPtr = boost::shared_ptr<class CUserLastLoginInfo>;
using CUserStockPoolPtr = boost::shared_ptr<class CUserStockPool>;
using StockCommissionInfoPtr = boost::shared_ptr<class StockCommissionInfo>;
using UpdateTradeConfigReqPtr = boost::shared_ptr<class UpdateTradeConfigReq>;

}  // namespace qxservice
