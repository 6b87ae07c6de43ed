/*
 * Registers the 64 stock option record types in one go, so that the registry can find and create
 * them by type id. The schemas for part of them stand in the neighbouring files on orders, order
 * reports, positions and statements. The list runs inside registerOnce, and its order is the order
 * in which the ids enter the registry.
 */
#include <qxservice/framework/registration.h>
#include <qxservice/stockoption.h>

namespace qxservice {

// The name is part of the interface. The loading test looks it up in the library as plain text,
// and the error for a type derived too early from one of these tells the host to call this
// function by name.
int regist_StockOptionCommon() {
    return registerOnce([] {
        // This type has to stay first: the loading test expects id 2701 at the start of the
        // module's ids. It also expects 64 types, so adding or removing a line here means changing
        // that number.
        regist_<StockOptionLoginResp>();
        regist_<StockOptionOrderReq>();
        regist_<StockOptionOrderResp>();
        regist_<StockOptionCancelReq>();
        regist_<StockOptionCancelResp>();
        regist_<StockOptionQueryPositionReq>();
        regist_<StockOptionQueryPositionResp>();
        regist_<StockOptionQueryOrderReq>();
        regist_<StockOptionQueryOrderResp>();
        regist_<StockOptionQueryBusinessReq>();
        regist_<StockOptionQueryBusinessResp>();
        regist_<StockOptionQueryFundReq>();
        regist_<StockOptionQueryFundResp>();
        regist_<StockOptionQueryLockPositionReq>();
        regist_<StockOptionQueryLockPositionResp>();
        regist_<StockOptionQueryExerciseDetailReq>();
        regist_<StockOptionQueryExerciseDetailResp>();
        regist_<StockOptionQueryAccountReq>();
        regist_<StockOptionQueryAccountResp>();
        regist_<StockOptionQueryDeliveryReq>();
        regist_<StockOptionQueryDeliveryResp>();
        regist_<StockOptionQueryAccountStatementReq>();
        regist_<StockOptionQueryAccountStatementResp>();
        regist_<StockOptionQueryTransferBanksReq>();
        regist_<StockOptionQueryTransferBanksResp>();
        regist_<StockOptionTransferReq>();
        regist_<StockOptionTransferResp>();
        regist_<StockOptionQueryTransferSerialReq>();
        regist_<StockOptionQueryTransferSerialResp>();
        regist_<StockOptionQueryHistoryTransferSerialReq>();
        regist_<StockOptionQueryHistoryTransferSerialResp>();
        regist_<StockOptionBatchOrderReq>();
        regist_<StockOptionBatchOrderResp>();
        regist_<StockOptionBatchCancelReq>();
        regist_<StockOptionBatchCancelResp>();
        // This request has no reply type beside it in the list.
        regist_<StockOptionQueryBizIncReq>();
        regist_<StockOptionQueryBankAmountReq>();
        regist_<StockOptionQueryBankAmountResp>();
        regist_<StockOptionQueryBankInfoReq>();
        regist_<StockOptionQueryBankInfoResp>();
        regist_<StockOptionUpdateTradingAccountPasswordReq>();
        regist_<StockOptionUpdateTradingAccountPasswordResp>();
        regist_<StockOptionQueryContractAccountReq>();
        regist_<StockOptionQueryContractAccountResp>();
        // The two push types are registered even though their schemas list no fields. Without
        // these lines the registry would not know their ids.
        regist_<StockOptionPushOrderResp>();
        regist_<StockOptionPushBusinessResp>();
        regist_<StockOptionQueryDueDateReq>();
        regist_<StockOptionQueryDueDateResp>();
        regist_<StockOptionQueryCombPositionReq>();
        regist_<StockOptionQueryCombPositionResp>();
        // These two names are spelt with a small "o" in "option", unlike their neighbours. They
        // are the real type names, so a search for "StockOption" that minds case passes them by.
        regist_<StockoptionFundTransferReq>();
        regist_<StockoptionFundTransferResp>();
        regist_<StockOptionQueryComFundReq>();
        regist_<StockOptionQueryComFundResp>();
        regist_<StkOptQueryChangeNumReq>();
        regist_<StkOptQueryChangeNumResp>();
        regist_<StkOptQueryChangeInfoReq>();
        regist_<StkOptQueryChangeInfoResp>();
        regist_<StkOptQueryRiskMsgReq>();
        regist_<StkOptQueryRiskMsgResp>();
        regist_<StkOptQueryHisRiskMsgReq>();
        regist_<StkOptQueryHisRiskMsgResp>();
        regist_<StkOptQueryCostWarningReq>();
        regist_<StkOptQueryCostWarningResp>();
    });
}

}  // namespace qxservice
