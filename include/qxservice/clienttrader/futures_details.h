#pragma once

// What futures trading adds to orders, funds, deals and positions; bank accounts and daily settlement.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/trading.h>
#include <qxservice/clienttrader/fwd.h>
#include <qxservice/framework/record.h>

#include <string>

namespace qxservice {

/// An order with what a futures exchange reports about it. Most of these fields are not used yet.
class QX_API CFtOrderDetail : public COrderDetail {
public:
    int m_nTimeCondition = kUnsetInt;
    std::string m_strGTDDate;  ///< Good till this date.
    int m_nVolumeCondition = kUnsetInt;  ///< A code for whether the order may be filled in part, and the like.
    int m_nMinVolume = kUnsetInt;
    int m_nContingentCondition = kUnsetInt;
    double m_dStopPrice = kUnsetDouble;
    int m_nForceCloseReason = kUnsetInt;
    int m_nIsAutoSuspend = kUnsetInt;
    std::string m_strBusinessUnit;  ///< The unit of quantity, such as shares or lots.
    int m_nRequestID = kUnsetInt;  ///< Also serves to identify the order, as does m_strOrderLocalID.
    std::string m_strOrderLocalID;
    std::string m_strParticipantID;
    std::string m_strClientID;
    std::string m_strExchangeInstID;  ///< The exchange's id for the instrument.
    std::string m_strTraderID;
    int m_nInstallID = kUnsetInt;
    int m_nNotifySequence = kUnsetInt;
    std::string m_strTradingDay;
    int m_nSettlementID = kUnsetInt;
    int m_nOrderSource = kUnsetInt;
    int m_eOrderType = kUnsetInt;  ///< A plain int, despite the prefix.
    std::string m_strActiveTime;
    std::string m_strSuspendTime;
    std::string m_strUpdateTime;
    std::string m_strCancelTime;
    std::string m_strActiveTraderID;
    std::string m_strClearingPartID;  ///< The clearing member.
    int m_nSequenceNo = kUnsetInt;
    std::string m_strUserProductInfo;  ///< Identifies the client program, not a fund.
    std::string m_strStatusMsg;
    int m_nUserForceClose = kUnsetInt;
    std::string m_strActiveUserID;
    int m_nBrokerOrderSeq = kUnsetInt;
    std::string m_strRelativeOrderSysID;  ///< A related order.
    int m_nZCETotalTradedVolume = kUnsetInt;  ///< As the Zhengzhou Commodity Exchange reports it.
    std::string m_strUserID;
    bool m_bIsSwapOrder = false;

    QX_RECORD(CFtOrderDetail, 7101)
};

/// The funds and margins of a futures account.
class QX_API CFtAccountDetail : public CAccountDetail {
public:
    double m_dPreDeposit = kUnsetDouble;  ///< The previous day's, as is m_dPreMargin.
    double m_dPreMargin = kUnsetDouble;
    double m_dInterestBase = kUnsetDouble;
    double m_dInterest = kUnsetDouble;
    double m_dWithdrawQuota = kUnsetDouble;
    double m_dReserve = kUnsetDouble;
    std::string m_strTradingDay;
    int m_nSettlementID = kUnsetInt;
    double m_dExchangeMargin = kUnsetDouble;
    double m_dDeliveryMargin = kUnsetDouble;
    double m_dExchangeDeliveryMargin = kUnsetDouble;

    QX_RECORD(CFtAccountDetail, 7102)
};

/// A deal with what a futures exchange reports about it. Many of these fields are not used yet.
class QX_API CFtDealDetail : public CDealDetail {
public:
    std::string m_strParticipantID;
    std::string m_strClientID;
    int m_nTradingRole = kUnsetInt;
    int m_nTradeType = kUnsetInt;
    int m_nPriceSource = kUnsetInt;
    std::string m_strTraderID;
    std::string m_strOrderLocalID;
    std::string m_strClearingPartID;  ///< The clearing member.
    std::string m_strBusinessUnit;
    int m_nSequenceNo = kUnsetInt;
    std::string m_strTradingDay;
    int m_nSettlementID = kUnsetInt;
    int m_nBrokerOrderSeq = kUnsetInt;
    int m_nTradeSource = kUnsetInt;
    double m_dCloseProfit = 0.0;  ///< The profit or loss from closing a position.
    std::string m_strArbitInsID;  ///< The arbitrage instrument.
    std::string m_strUserID;

    QX_RECORD(CFtDealDetail, 7103)
};

/// A futures position with its margin. The fields before m_dExchMargin are not used yet.
class QX_API CFtPositionDetail : public CPositionDetail {
public:
    int m_nSettlementID = kUnsetInt;
    int m_nTradeType = kUnsetInt;
    std::string m_strCombInstrumentID;  ///< The combination instrument.
    double m_dCloseProfitByDate = kUnsetDouble;
    double m_dCloseProfitByTrade = kUnsetDouble;
    double m_dPositionProfitByDate = kUnsetDouble;
    double m_dPositionProfitByTrade = kUnsetDouble;
    double m_dExchMargin = kUnsetDouble;  ///< The exchange's margin.
    double m_dMarginRateByMoney = kUnsetDouble;
    double m_dMarginRateByVolume = kUnsetDouble;

    QX_RECORD(CFtPositionDetail, 7104)
};

/// A bank account that funds futures trading.
class QX_API CFtBankAccount : public IData {
public:
    std::string m_qsBankID;
    std::string m_qsBankBranchID;
    std::string m_qsBankAccount;
    std::string m_qsBankPassword;  ///< Carried in the clear.
    double m_fUseAmount = kUnsetDouble;  ///< What may be used.
    double m_fFetchAmount = kUnsetDouble;  ///< What may be withdrawn.

    QX_RECORD(CFtBankAccount, 7105)
};

/// How an account was settled on one trading day.
class QX_API CAccountSettlementInfo : public IData {
public:
    CAccountInfoPtr m_account;
    std::string m_tradingDate;
    double m_dBalance = kUnsetDouble;
    double m_dDeposit = 0.0;
    double m_dWithdraw = 0.0;

    QX_RECORD(CAccountSettlementInfo, 7117)
};

}  // namespace qxservice
