#include <qxservice/clienttrader/futures_details.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CFtOrderDetail) {
    QX_FIELD(1, m_nTimeCondition);
    QX_FIELD(2, m_strGTDDate).label("时间");
    QX_FIELD(3, m_nVolumeCondition).label("数量条件，枚举，是否允许部分成交等 暂未用");
    QX_FIELD(4, m_nMinVolume).label("最小成交量 暂未用");
    QX_FIELD(5, m_nContingentCondition).label("暂未用");
    QX_FIELD(6, m_dStopPrice).label("暂未用");
    QX_FIELD(7, m_nForceCloseReason).label("暂未用");
    QX_FIELD(8, m_nIsAutoSuspend).label("暂未用");
    QX_FIELD(9, m_strBusinessUnit).label("单位 类似于股手标记");
    QX_FIELD(10, m_nRequestID).label("也用于标识委托");
    QX_FIELD(11, m_strOrderLocalID).label("也用于标识委托");
    QX_FIELD(12, m_strParticipantID).label("暂未用");
    QX_FIELD(13, m_strClientID).label("暂未用");
    QX_FIELD(14, m_strExchangeInstID).label("暂未用");
    QX_FIELD(15, m_strTraderID).label("暂未用");
    QX_FIELD(16, m_nInstallID).label("暂未用");
    QX_FIELD(17, m_nNotifySequence).label("暂未用");
    QX_FIELD(18, m_strTradingDay).label("暂未用");
    QX_FIELD(19, m_nSettlementID).label("暂未用");
    QX_FIELD(20, m_nOrderSource).label("暂未用");
    QX_FIELD(21, m_eOrderType).label("暂未用");
    QX_FIELD(22, m_strActiveTime).label("暂未用");
    QX_FIELD(23, m_strSuspendTime).label("暂未用");
    QX_FIELD(24, m_strUpdateTime).label("暂未用");
    QX_FIELD(25, m_strCancelTime).label("暂未用");
    QX_FIELD(26, m_strActiveTraderID).label("暂未用");
    QX_FIELD(27, m_strClearingPartID).label("暂未用");
    QX_FIELD(28, m_nSequenceNo).label("暂未用");
    QX_FIELD(29, m_strUserProductInfo).label("客户端标记");
    QX_FIELD(30, m_strStatusMsg).label("暂未用 状态信息");
    QX_FIELD(31, m_nUserForceClose).label("用户强平");
    QX_FIELD(32, m_strActiveUserID).label("暂未用");
    QX_FIELD(33, m_nBrokerOrderSeq).label("暂未用");
    QX_FIELD(34, m_strRelativeOrderSysID).label("相关报单");
    QX_FIELD(35, m_nZCETotalTradedVolume).label("郑商所成交数量");
    QX_FIELD(36, m_strUserID).label("用户代码");
    QX_FIELD(37, m_bIsSwapOrder).label("互换单标志");
}

QX_SCHEMA(CFtAccountDetail) {
    QX_FIELD(1, m_dPreDeposit);
    QX_FIELD(2, m_dPreMargin);
    QX_FIELD(3, m_dInterestBase);
    QX_FIELD(4, m_dInterest);
    QX_FIELD(5, m_dWithdrawQuota);
    QX_FIELD(6, m_dReserve);
    QX_FIELD(7, m_strTradingDay);
    QX_FIELD(8, m_nSettlementID);
    QX_FIELD(9, m_dExchangeMargin);
    QX_FIELD(10, m_dDeliveryMargin);
    QX_FIELD(11, m_dExchangeDeliveryMargin);
}

QX_SCHEMA(CFtDealDetail) {
    QX_FIELD(1, m_strParticipantID);
    QX_FIELD(2, m_strClientID);
    QX_FIELD(3, m_nTradingRole).label("成交角色");
    QX_FIELD(4, m_nTradeType).label("暂未用");
    QX_FIELD(5, m_nPriceSource).label("暂未用");
    QX_FIELD(6, m_strTraderID).label("成交者id 暂未用");
    QX_FIELD(7, m_strOrderLocalID).label("暂未用");
    QX_FIELD(8, m_strClearingPartID).label("结算会员编号");
    QX_FIELD(9, m_strBusinessUnit).label("暂未用 成交单位");
    QX_FIELD(10, m_nSequenceNo).label("暂未用");
    QX_FIELD(11, m_strTradingDay).label("当前交易日");
    QX_FIELD(12, m_nSettlementID).label("暂未用");
    QX_FIELD(13, m_nBrokerOrderSeq).label("暂未用");
    QX_FIELD(14, m_nTradeSource).label("暂未用");
    QX_FIELD(15, m_dCloseProfit).label("平仓盈亏");
    QX_FIELD(16, m_strArbitInsID).label("套利合约号");
    QX_FIELD(17, m_strUserID).label("用户代码");
}

QX_SCHEMA(CFtPositionDetail) {
    QX_FIELD(1, m_nSettlementID).label("暂未用");
    QX_FIELD(2, m_nTradeType).label("暂未用");
    QX_FIELD(3, m_strCombInstrumentID).label("暂未用");
    QX_FIELD(4, m_dCloseProfitByDate).label("暂未用");
    QX_FIELD(5, m_dCloseProfitByTrade).label("暂未用");
    QX_FIELD(6, m_dPositionProfitByDate).label("暂未用");
    QX_FIELD(7, m_dPositionProfitByTrade).label("暂未用");
    QX_FIELD(8, m_dExchMargin).label("交易所保证金");
    QX_FIELD(9, m_dMarginRateByMoney);
    QX_FIELD(10, m_dMarginRateByVolume);
}

QX_SCHEMA(CFtBankAccount) {
    QX_FIELD(1, m_qsBankID);
    QX_FIELD(2, m_qsBankBranchID);
    QX_FIELD(3, m_qsBankAccount);
    QX_FIELD(4, m_qsBankPassword);
    QX_FIELD(5, m_fUseAmount);
    QX_FIELD(6, m_fFetchAmount);
}

QX_SCHEMA(CAccountSettlementInfo) {
    QX_FIELD(1, m_account);
    QX_FIELD(2, m_tradingDate);
    QX_FIELD(3, m_dBalance);
    QX_FIELD(4, m_dDeposit).label("入金").flags(0x2).tagA(2);
    QX_FIELD(5, m_dWithdraw).label("出金").flags(0x2).tagA(2);
}

}  // namespace qxservice
