#pragma once

// Declares each record type of the module together with its pointer type.

#include <boost/shared_ptr.hpp>

namespace qxservice {

using StkOptQueryChangeInfoReqPtr = boost::shared_ptr<class StkOptQueryChangeInfoReq>;
using StkOptQueryChangeInfoRespPtr = boost::shared_ptr<class StkOptQueryChangeInfoResp>;
using StkOptQueryChangeNumReqPtr = boost::shared_ptr<class StkOptQueryChangeNumReq>;
using StkOptQueryChangeNumRespPtr = boost::shared_ptr<class StkOptQueryChangeNumResp>;
using StkOptQueryCostWarningReqPtr = boost::shared_ptr<class StkOptQueryCostWarningReq>;
using StkOptQueryCostWarningRespPtr = boost::shared_ptr<class StkOptQueryCostWarningResp>;
using StkOptQueryHisRiskMsgReqPtr = boost::shared_ptr<class StkOptQueryHisRiskMsgReq>;
using StkOptQueryHisRiskMsgRespPtr = boost::shared_ptr<class StkOptQueryHisRiskMsgResp>;
using StkOptQueryRiskMsgReqPtr = boost::shared_ptr<class StkOptQueryRiskMsgReq>;
using StkOptQueryRiskMsgRespPtr = boost::shared_ptr<class StkOptQueryRiskMsgResp>;
using StockOptionBatchCancelReqPtr = boost::shared_ptr<class StockOptionBatchCancelReq>;
using StockOptionBatchCancelRespPtr = boost::shared_ptr<class StockOptionBatchCancelResp>;
using StockOptionBatchOrderReqPtr = boost::shared_ptr<class StockOptionBatchOrderReq>;
using StockOptionBatchOrderRespPtr = boost::shared_ptr<class StockOptionBatchOrderResp>;
using StockOptionCancelReqPtr = boost::shared_ptr<class StockOptionCancelReq>;
using StockOptionCancelRespPtr = boost::shared_ptr<class StockOptionCancelResp>;
using StockOptionLoginRespPtr = boost::shared_ptr<class StockOptionLoginResp>;
using StockOptionOrderReqPtr = boost::shared_ptr<class StockOptionOrderReq>;
using StockOptionOrderRespPtr = boost::shared_ptr<class StockOptionOrderResp>;
using StockOptionPushBusinessRespPtr = boost::shared_ptr<class StockOptionPushBusinessResp>;
using StockOptionPushOrderRespPtr = boost::shared_ptr<class StockOptionPushOrderResp>;
using StockOptionQueryAccountReqPtr = boost::shared_ptr<class StockOptionQueryAccountReq>;
using StockOptionQueryAccountRespPtr = boost::shared_ptr<class StockOptionQueryAccountResp>;
using StockOptionQueryAccountStatementReqPtr = boost::shared_ptr<class StockOptionQueryAccountStatementReq>;
using StockOptionQueryAccountStatementRespPtr = boost::shared_ptr<class StockOptionQueryAccountStatementResp>;
using StockOptionQueryBankAmountReqPtr = boost::shared_ptr<class StockOptionQueryBankAmountReq>;
using StockOptionQueryBankAmountRespPtr = boost::shared_ptr<class StockOptionQueryBankAmountResp>;
using StockOptionQueryBankInfoReqPtr = boost::shared_ptr<class StockOptionQueryBankInfoReq>;
using StockOptionQueryBankInfoRespPtr = boost::shared_ptr<class StockOptionQueryBankInfoResp>;
using StockOptionQueryBizIncReqPtr = boost::shared_ptr<class StockOptionQueryBizIncReq>;
using StockOptionQueryBusinessReqPtr = boost::shared_ptr<class StockOptionQueryBusinessReq>;
using StockOptionQueryBusinessRespPtr = boost::shared_ptr<class StockOptionQueryBusinessResp>;
using StockOptionQueryComFundReqPtr = boost::shared_ptr<class StockOptionQueryComFundReq>;
using StockOptionQueryComFundRespPtr = boost::shared_ptr<class StockOptionQueryComFundResp>;
using StockOptionQueryCombPositionReqPtr = boost::shared_ptr<class StockOptionQueryCombPositionReq>;
using StockOptionQueryCombPositionRespPtr = boost::shared_ptr<class StockOptionQueryCombPositionResp>;
using StockOptionQueryContractAccountReqPtr = boost::shared_ptr<class StockOptionQueryContractAccountReq>;
using StockOptionQueryContractAccountRespPtr = boost::shared_ptr<class StockOptionQueryContractAccountResp>;
using StockOptionQueryDeliveryReqPtr = boost::shared_ptr<class StockOptionQueryDeliveryReq>;
using StockOptionQueryDeliveryRespPtr = boost::shared_ptr<class StockOptionQueryDeliveryResp>;
using StockOptionQueryDueDateReqPtr = boost::shared_ptr<class StockOptionQueryDueDateReq>;
using StockOptionQueryDueDateRespPtr = boost::shared_ptr<class StockOptionQueryDueDateResp>;
using StockOptionQueryExerciseDetailReqPtr = boost::shared_ptr<class StockOptionQueryExerciseDetailReq>;
using StockOptionQueryExerciseDetailRespPtr = boost::shared_ptr<class StockOptionQueryExerciseDetailResp>;
using StockOptionQueryFundReqPtr = boost::shared_ptr<class StockOptionQueryFundReq>;
using StockOptionQueryFundRespPtr = boost::shared_ptr<class StockOptionQueryFundResp>;
using StockOptionQueryHistoryTransferSerialReqPtr = boost::shared_ptr<class StockOptionQueryHistoryTransferSerialReq>;
using StockOptionQueryHistoryTransferSerialRespPtr = boost::shared_ptr<class StockOptionQueryHistoryTransferSerialResp>;
using StockOptionQueryLockPositionReqPtr = boost::shared_ptr<class StockOptionQueryLockPositionReq>;
using StockOptionQueryLockPositionRespPtr = boost::shared_ptr<class StockOptionQueryLockPositionResp>;
using StockOptionQueryOrderReqPtr = boost::shared_ptr<class StockOptionQueryOrderReq>;
using StockOptionQueryOrderRespPtr = boost::shared_ptr<class StockOptionQueryOrderResp>;
using StockOptionQueryPositionReqPtr = boost::shared_ptr<class StockOptionQueryPositionReq>;
using StockOptionQueryPositionRespPtr = boost::shared_ptr<class StockOptionQueryPositionResp>;
using StockOptionQueryTransferBanksReqPtr = boost::shared_ptr<class StockOptionQueryTransferBanksReq>;
using StockOptionQueryTransferBanksRespPtr = boost::shared_ptr<class StockOptionQueryTransferBanksResp>;
using StockOptionQueryTransferSerialReqPtr = boost::shared_ptr<class StockOptionQueryTransferSerialReq>;
using StockOptionQueryTransferSerialRespPtr = boost::shared_ptr<class StockOptionQueryTransferSerialResp>;
using StockOptionTransferReqPtr = boost::shared_ptr<class StockOptionTransferReq>;
using StockOptionTransferRespPtr = boost::shared_ptr<class StockOptionTransferResp>;
using StockOptionUpdateTradingAccountPasswordReqPtr =
    boost::shared_ptr<class StockOptionUpdateTradingAccountPasswordReq>;
using StockOptionUpdateTradingAccountPasswordRespPtr =
    boost::shared_ptr<class StockOptionUpdateTradingAccountPasswordResp>;
using StockoptionFundTransferReqPtr = boost::shared_ptr<class StockoptionFundTransferReq>;
using StockoptionFundTransferRespPtr = boost::shared_ptr<class StockoptionFundTransferResp>;

}  // namespace qxservice
