#pragma once

// Declares each record type of the module together with its pointer type.

#include <boost/shared_ptr.hpp>

namespace qxservice {

using CActTradeInfoPtr = boost::shared_ptr<class CActTradeInfo>;
using CAdvertisementInfoPtr = boost::shared_ptr<class CAdvertisementInfo>;
using CAdvertisementInfoRespPtr = boost::shared_ptr<class CAdvertisementInfoResp>;
using CAutoUpdateAddressParamPtr = boost::shared_ptr<class CAutoUpdateAddressParam>;
using CBondDeclareQuoteInfoPtr = boost::shared_ptr<class CBondDeclareQuoteInfo>;
using CClientEmailFormatPtr = boost::shared_ptr<class CClientEmailFormat>;
using CClientServerParamPtr = boost::shared_ptr<class CClientServerParam>;
using CClientWebPageParamPtr = boost::shared_ptr<class CClientWebPageParam>;
using CConditionTaskDetailPtr = boost::shared_ptr<class CConditionTaskDetail>;
using CExecOrderDetailPtr = boost::shared_ptr<class CExecOrderDetail>;
using CForceUpdateParamPtr = boost::shared_ptr<class CForceUpdateParam>;
using CFundRiskStockInfoPtr = boost::shared_ptr<class CFundRiskStockInfo>;
using CFundRiskWarningInfoPtr = boost::shared_ptr<class CFundRiskWarningInfo>;
using CGetLogInfoPtr = boost::shared_ptr<class CGetLogInfo>;
using CLevel2TokenPtr = boost::shared_ptr<class CLevel2Token>;
using CLoginAndTradeInfoPtr = boost::shared_ptr<class CLoginAndTradeInfo>;
using CLoginRiskHintRecordPtr = boost::shared_ptr<class CLoginRiskHintRecord>;
using CModelHistroyRunDetailPtr = boost::shared_ptr<class CModelHistroyRunDetail>;
using COptionCombStrategyPtr = boost::shared_ptr<class COptionCombStrategy>;
using COptionCombStrategyComponentPtr = boost::shared_ptr<class COptionCombStrategyComponent>;
using COptionExGreeksVolatilityPtr = boost::shared_ptr<class COptionExGreeksVolatility>;
using COrderDefaultParamConfInfoPtr = boost::shared_ptr<class COrderDefaultParamConfInfo>;
using CPageDividedForQueryPtr = boost::shared_ptr<class CPageDividedForQuery>;
using CPythonParamPtr = boost::shared_ptr<class CPythonParam>;
using CQueryDataHashReqPtr = boost::shared_ptr<class CQueryDataHashReq>;
using CQuoteShareholderMeetingPtr = boost::shared_ptr<class CQuoteShareholderMeeting>;
using CQuoteVoteBillPtr = boost::shared_ptr<class CQuoteVoteBill>;
using CQuoteVoteProductPtr = boost::shared_ptr<class CQuoteVoteProduct>;
using CQuoterServerParamPtr = boost::shared_ptr<class CQuoterServerParam>;
using CRCGroupRecordPtr = boost::shared_ptr<class CRCGroupRecord>;
using CRiskControlRecordPtr = boost::shared_ptr<class CRiskControlRecord>;
using CShareholderMeetingInfoPtr = boost::shared_ptr<class CShareholderMeetingInfo>;
using CSpreadLimitExtraParamPtr = boost::shared_ptr<class CSpreadLimitExtraParam>;
using CStockHolderAuthPtr = boost::shared_ptr<class CStockHolderAuth>;
using CSystemQuickTradeSettingPtr = boost::shared_ptr<class CSystemQuickTradeSetting>;
using CTradeRiskWarningRecordPtr = boost::shared_ptr<class CTradeRiskWarningRecord>;
using CTradeStrategyHistoryDataPtr = boost::shared_ptr<class CTradeStrategyHistoryData>;
using CTransferStreamPtr = boost::shared_ptr<class CTransferStream>;
using CTriggerTimeParamPtr = boost::shared_ptr<class CTriggerTimeParam>;
using CUserLendingCodeInfoPtr = boost::shared_ptr<class CUserLendingCodeInfo>;
using CVoteBillInfoPtr = boost::shared_ptr<class CVoteBillInfo>;
using CVoteDetailPtr = boost::shared_ptr<class CVoteDetail>;
using NeeqShareDataPtr = boost::shared_ptr<class NeeqShareData>;
using NeeqShareItemPtr = boost::shared_ptr<class NeeqShareItem>;

}  // namespace qxservice
