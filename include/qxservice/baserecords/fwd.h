#pragma once

// Declares each record type of the module together with its pointer type.

#include <boost/shared_ptr.hpp>

namespace qxservice {

using CAccountDetailPtr = boost::shared_ptr<class CAccountDetail>;
using CAccountGroupPtr = boost::shared_ptr<class CAccountGroup>;
using CAccountInfoPtr = boost::shared_ptr<class CAccountInfo>;
using CAccountLargeOrderRCPtr = boost::shared_ptr<class CAccountLargeOrderRC>;
using CAlgoTradeTypePtr = boost::shared_ptr<class CAlgoTradeType>;
using CAssetsWeightInfoPtr = boost::shared_ptr<class CAssetsWeightInfo>;
using CAutoAcceptOrExecuteOrderPtr = boost::shared_ptr<class CAutoAcceptOrExecuteOrder>;
using CBrokerInfoPtr = boost::shared_ptr<class CBrokerInfo>;
using CCategoryInfoPtr = boost::shared_ptr<class CCategoryInfo>;
using CDealDetailPtr = boost::shared_ptr<class CDealDetail>;
using CFtProductCompliancePtr = boost::shared_ptr<class CFtProductCompliance>;
using CGlobalFeaturePermissionInfoPtr = boost::shared_ptr<class CGlobalFeaturePermissionInfo>;
using CIEComplianceConfigPtr = boost::shared_ptr<class CIEComplianceConfig>;
using CMdlTradeTypePtr = boost::shared_ptr<class CMdlTradeType>;
using CNetValueRCConfigPtr = boost::shared_ptr<class CNetValueRCConfig>;
using COrderCommandPtr = boost::shared_ptr<class COrderCommand>;
using COrderDetailPtr = boost::shared_ptr<class COrderDetail>;
using COrderSettingPtr = boost::shared_ptr<class COrderSetting>;
using CPositionDetailPtr = boost::shared_ptr<class CPositionDetail>;
using CPositionStaticsPtr = boost::shared_ptr<class CPositionStatics>;
using CProductPtr = boost::shared_ptr<class CProduct>;
using CProductTradeTypePtr = boost::shared_ptr<class CProductTradeType>;
using CProductWorkFlowNodePtr = boost::shared_ptr<class CProductWorkFlowNode>;
using CPythonModelWhitePtr = boost::shared_ptr<class CPythonModelWhite>;
using CRCSingleResultPtr = boost::shared_ptr<class CRCSingleResult>;
using CRevokeOrderPtr = boost::shared_ptr<class CRevokeOrder>;
using CRiskWarningStkLimitPtr = boost::shared_ptr<class CRiskWarningStkLimit>;
using CSettlementRateInfoConfigPtr = boost::shared_ptr<class CSettlementRateInfoConfig>;
using CShortcutApprovalPtr = boost::shared_ptr<class CShortcutApproval>;
using CStkProductCompliancePtr = boost::shared_ptr<class CStkProductCompliance>;
using CStockInfoPtr = boost::shared_ptr<class CStockInfo>;
using CTimeRangeLimitPtr = boost::shared_ptr<class CTimeRangeLimit>;
using CTriggerConditionPtr = boost::shared_ptr<class CTriggerCondition>;
using CValueRangePtr = boost::shared_ptr<class CValueRange>;
using CWholeQuotedivisionPtr = boost::shared_ptr<class CWholeQuotedivision>;
using CZqOrderTagPtr = boost::shared_ptr<class CZqOrderTag>;
using LoginReqPtr = boost::shared_ptr<class LoginReq>;

}  // namespace qxservice
