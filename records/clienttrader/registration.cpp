#include <qxservice/clienttrader.h>
#include <qxservice/framework/registration.h>

namespace qxservice {

int regist_ClientTraderCommon() {
    return registerOnce([] {
        regist_<CFtOrderDetail>();
        regist_<CFtAccountDetail>();
        regist_<CFtDealDetail>();
        regist_<CFtPositionDetail>();
        regist_<CFtBankAccount>();
        regist_<CTaskOrderParam>();
        regist_<CUserInfo>();
        regist_<CGetUserInfoResp>();
        regist_<CCreatClientReq>();
        regist_<CAccountSettlementInfo>();
        regist_<CBrokerTradeTimeInfoRange>();
        regist_<CBrokerTradeTimeInfo>();
        regist_<CMarketTradeDateInfo>();
        regist_<CAssetsRCSingleMsg>();
        regist_<CRatProofSetting>();
        regist_<CAccountGroupRCRule>();
        regist_<COrderCommandTestInfo>();
        regist_<CProductNetRCLimit>();
        regist_<CAccountOrderStaticsData>();
        regist_<CProductGroupRCRule>();
        regist_<CProductGroupRCConfig>();
        regist_<CAccountGroupRCConfig>();
        regist_<CUserLastLoginInfo>();
        regist_<CCategoryItemInfo>();
        regist_<CRecordChangeCommand>();
        regist_<CExchangeAbnormalRiskConfig>();
        regist_<CFtInstrumentStopLoss>();
        regist_<CFtAccountStopLoss>();
        regist_<CUserStockPool>();
        regist_<UpdateTradeConfigReq>();
        regist_<CGetWeightedSumRet>();
        regist_<CGetLimitRateRet>();
        regist_<CDealWeightedSumRet>();
        regist_<CMsgOption>();
        regist_<StockCommissionInfo>();
        regist_<AccountCommissionInfo>();
        regist_<CSysCategoryGroup>();
        regist_<CConditionalCategory>();
        regist_<CSysCategoryLogicGroup>();
        regist_<CFtMarginRateLimit>();
        regist_<CFtConfigAccountGroup>();
    });
}

}  // namespace qxservice
