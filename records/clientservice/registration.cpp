#include <qxservice/clientservice.h>
#include <qxservice/framework/registration.h>

namespace qxservice {

int regist_RecordsPlus2() {
    return registerOnce([] {
        regist_<CRiskControlRecord>();
        regist_<COptionExGreeksVolatility>();
        regist_<CClientServerParam>();
        regist_<CQuoterServerParam>();
        regist_<CForceUpdateParam>();
        regist_<CTradeStrategyHistoryData>();
        regist_<CLevel2Token>();
        regist_<CTransferStream>();
        regist_<CAutoUpdateAddressParam>();
        regist_<COrderDefaultParamConfInfo>();
        regist_<COptionCombStrategy>();
        regist_<COptionCombStrategyComponent>();
        regist_<CPageDividedForQuery>();
        regist_<CRCGroupRecord>();
        regist_<CQueryDataHashReq>();  // Id 866, the only one out of ascending order.
        regist_<CAdvertisementInfo>();
        regist_<CAdvertisementInfoResp>();
        regist_<CGetLogInfo>();
        regist_<CFundRiskWarningInfo>();
        regist_<CTriggerTimeParam>();
        regist_<CPythonParam>();
        regist_<CModelHistroyRunDetail>();
        regist_<CSystemQuickTradeSetting>();
        regist_<CLoginAndTradeInfo>();
        regist_<CActTradeInfo>();
        regist_<CConditionTaskDetail>();
        regist_<CBondDeclareQuoteInfo>();
        regist_<CTradeRiskWarningRecord>();
        regist_<CStockHolderAuth>();
        regist_<CLoginRiskHintRecord>();
        regist_<CClientWebPageParam>();
        regist_<CClientEmailFormat>();
        regist_<CUserLendingCodeInfo>();
        regist_<CFundRiskStockInfo>();
        regist_<CExecOrderDetail>();
        regist_<NeeqShareItem>();
        regist_<NeeqShareData>();
        regist_<CSpreadLimitExtraParam>();
        regist_<CShareholderMeetingInfo>();
        regist_<CVoteDetail>();
        regist_<CVoteBillInfo>();
        regist_<CQuoteVoteBill>();
        regist_<CQuoteVoteProduct>();
        regist_<CQuoteShareholderMeeting>();
    });
}

}  // namespace qxservice
