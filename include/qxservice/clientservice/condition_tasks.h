#pragma once

// Conditional orders, and the declarations and quotes of bond trading.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/clientservice/fwd.h>
#include <qxservice/framework/record.h>

#include <string>

namespace qxservice {

/// A task that watches for a condition and then places an order. The instrument is no part of its key.
class QX_API CConditionTaskDetail : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string m_strExchangeID;
    std::string m_strExchangeName;
    std::string m_strInstrumentID;
    std::string m_strInstrumentName;

    // The task.
    std::string m_strStrategyName;  ///< The kind of conditional order.
    ETaskStatus m_eStatus{0};
    std::string m_strTimeEnd;  ///< When it stops watching.
    std::string m_strInsertDate;
    std::string m_strInsertTime;
    std::string m_strTaskMsg;

    // The order.
    std::string m_strEntrustNo;
    int m_nVolumeTotalOriginal = kUnsetInt;  ///< The quantity ordered.
    double m_dLimitPrice = kUnsetDouble;
    EEntrustBS m_eDirection{'0'};
    EPriceType m_ePriceType{-1};
    std::string m_strOrderAttr;  ///< Advanced attributes.
    EEntrustTypes m_eEntrustType{'0'};
    ECoveredFlag m_eCoveredFlag{'0'};  ///< Marks a covered option order.
    EOffset_Flag_Type m_eOffsetFlag{-1};
    std::string m_strTradeDate;

    QX_KEYED_RECORD(CConditionTaskDetail, 9032, m_accountInfo, m_strExchangeID, m_strInsertDate, m_strEntrustNo)
};

/// One declaration or quote in bond trading. Its key has 13 fields, and m_strBizCancelStatus is one: a change of that
/// status gives a new key.
class QX_API CBondDeclareQuoteInfo : public IData {
public:
    std::string m_strInitDate;  ///< The trading day.
    std::string m_strExecID;
    std::string m_strFundAccount;
    std::string m_strStockAccount;  ///< The shareholder account.
    std::string m_strExchangeID;
    EEntrustProp m_eEntrustPropInt{-1};  ///< The order's property, as a number.
    int m_nOrderNum = kUnsetInt;  ///< The quantity ordered.
    double m_dPrice = kUnsetDouble;
    double m_dEntrustBlance = kUnsetDouble;  ///< The order's value ("balance").
    EEntrustBS m_nDirection{'0'};
    std::string m_strInstrumentID;
    std::string m_strInstrumentName;
    ELoanTransStatus m_nOrderStatus{'0'};  ///< The forwarding status.
    std::string m_strRemark;
    std::string m_strPos;  ///< A locator for paging through query results, not a holding.
    std::string m_strOrderID;  ///< The client's own number for the order.
    std::string m_strOrigOrderID;

    // Our side. Agency is the dealer, Investor the trading party, and MainType that party's type.
    std::string m_strTraderID;
    std::string m_strAgencyNo;
    std::string m_strInvestorID;
    ELoanTradeTypeMain m_eTraderMainType{'1'};
    std::string m_strInvestorName;  ///< Labelled as the trader's name, not the party's.

    // The counterparty, in the same terms.
    std::string m_strTargetTraderID;
    std::string m_strTargetAgency;
    std::string m_strTargetInvestorID;
    ELoanTradeTypeMain m_eTargetInvestorMainType{'1'};
    std::string m_strTargetInvestorName;

    // Agreement, settlement and quote.
    std::string m_strConferNo;  ///< The agreement number.
    ELoanSettleMentType m_eSettleType{'0'};
    int m_nSettlePeriod = kUnsetInt;
    std::string m_strQuoteReqID;
    std::string m_strQuoteID;
    int m_nInvalidTime = kUnsetInt;  ///< When it expires.
    std::string m_strOrderNo;  ///< A sequence number.
    int m_nReportTime = kUnsetInt;  ///< When it was declared.

    // The auction.
    std::string m_strBidID;  ///< The auction session.
    ELoanDealType m_eBidDealWay{'1'};
    double m_dUpPrice = kUnsetDouble;  ///< The upper price limit.
    double m_dDownPrice = kUnsetDouble;  ///< The lower price limit.
    double m_nMinDealAmount = kUnsetDouble;  ///< The smallest quantity to trade; a double despite its prefix.
    int m_nBidTradeDate = kUnsetInt;
    ELoanBidQuoteStatus m_eBidQuoteStatus{'0'};
    ELoanBidTransType m_eBidTransType{'1'};  ///< The category of auction business.

    // The resulting trade.
    std::string m_strTradeID;
    double m_dTradeAmount = kUnsetDouble;
    int m_nTradeNum = kUnsetInt;  ///< The quantity traded.
    double m_dTradePrice = kUnsetDouble;
    ELoanBizCancelStatus m_strBizCancelStatus{'0'};  ///< Whether the trade was rescinded; no text despite its prefix.

    QX_KEYED_RECORD(CBondDeclareQuoteInfo, 9033, m_strExecID, m_strExchangeID, m_eEntrustPropInt, m_strInstrumentID,
                    m_strOrderID, m_strConferNo, m_eSettleType, m_strQuoteReqID, m_strQuoteID, m_strOrderNo, m_strBidID,
                    m_strTradeID, m_strBizCancelStatus)
};

}  // namespace qxservice
