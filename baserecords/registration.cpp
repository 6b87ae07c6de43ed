/*
 * Registers the record types that have a schema in this directory, all through
 * regist_BaseRecords(). The list is kept by hand, so a new record with a schema also needs a line
 * here. CInstrumentDetail is not in it, because it is encoded and decoded by functions of its own
 * rather than by a schema.
 */
#include <qxservice/baserecords.h>
#include <qxservice/framework/registration.h>

namespace qxservice {

int regist_BaseRecords() {
    // The list is passed as a function and not run directly, which leaves it to registerOnce()
    // whether to run it. Its result is handed on to the caller unchanged.
    return registerOnce([] {
        regist_<CAccountInfo>();
        regist_<LoginReq>();
        regist_<COrderCommand>();
        regist_<CZqOrderTag>();
        regist_<COrderDetail>();
        regist_<CAccountDetail>();
        regist_<CDealDetail>();
        regist_<CPositionDetail>();
        regist_<CPositionStatics>();
        regist_<CProduct>();
        regist_<CCategoryInfo>();
        regist_<CGlobalFeaturePermissionInfo>();
        regist_<CMdlTradeType>();
        regist_<CWholeQuotedivision>();
        regist_<CProductTradeType>();
        regist_<CShortcutApproval>();
        regist_<CRevokeOrder>();
        regist_<CAutoAcceptOrExecuteOrder>();
        regist_<CIEComplianceConfig>();
        regist_<CBrokerInfo>();
        regist_<CAccountGroup>();
        regist_<CSettlementRateInfoConfig>();
        regist_<CProductWorkFlowNode>();
        regist_<CStockInfo>();
        regist_<COrderSetting>();
        regist_<CAlgoTradeType>();
        regist_<CPythonModelWhite>();
        regist_<CValueRange>();
        regist_<CTimeRangeLimit>();
        regist_<CTriggerCondition>();
        regist_<CAssetsWeightInfo>();
        regist_<CNetValueRCConfig>();
        regist_<CStkProductCompliance>();
        regist_<CFtProductCompliance>();
        regist_<CRiskWarningStkLimit>();
        regist_<CAccountLargeOrderRC>();
        regist_<CRCSingleResult>();
    });
}

}  // namespace qxservice
