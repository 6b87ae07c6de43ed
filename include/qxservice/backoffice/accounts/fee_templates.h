#pragma once

// Templates of fee and margin rates, and the rows that they list: one type of row for each kind of market.
//
// A row applies to a category. InstrumentID and m_stockCode hold the name of that category, not a security's code.
//
//     Instrument      in the name of a futures row: margin rates
//     RatioByMoney    a rate on the value traded or held
//     RatioByVolume   an amount charged by quantity
//     Close           without Today: closing a position from an earlier day
//     Strike, exe     exercising an option
//     Bid, Ask        on purchases, on sales

#include <qxservice/backoffice/fwd.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/framework/record.h>

#include <string>
#include <vector>

namespace qxservice {

/// The commission on futures.
class QX_API CItsmFutureFeeInfo : public IData {
public:
    std::string InstrumentID;
    double OpenRatioByMoney = kUnsetDouble;
    double OpenRatioByVolume = kUnsetDouble;
    double CloseRatioByMoney = kUnsetDouble;
    double CloseRatioByVolume = kUnsetDouble;
    double CloseTodayRatioByMoney = kUnsetDouble;
    double CloseTodayRatioByVolume = kUnsetDouble;

    QX_KEYED_RECORD(CItsmFutureFeeInfo, 12238, InstrumentID)
};

/// The margin on futures.
class QX_API CItsmFutureInstrumentInfo : public IData {
public:
    std::string InstrumentID;
    double LongMarginRatioByMoney = kUnsetDouble;
    double LongMarginRatioByVolume = kUnsetDouble;
    double ShortMarginRatioByMoney = kUnsetDouble;
    double ShortMarginRatioByVolume = kUnsetDouble;
    int HedgeFlag = kUnsetInt;  ///< Speculation or hedging.
    int IsRelative = kUnsetInt;  ///< Whether it is charged relative to the exchange's margin.

    QX_KEYED_RECORD(CItsmFutureInstrumentInfo, 12239, InstrumentID)
};

/// The commission on options on futures.
class QX_API CItsmFutureOptionFeeInfo : public IData {
public:
    std::string InstrumentID;
    double OpenRatioByMoney = kUnsetDouble;
    double OpenRatioByVolume = kUnsetDouble;
    double CloseRatioByMoney = kUnsetDouble;
    double CloseRatioByVolume = kUnsetDouble;
    double CloseTodayRatioByMoney = kUnsetDouble;
    double CloseTodayRatioByVolume = kUnsetDouble;
    double StrikeRatioByMoney = kUnsetDouble;
    double StrikeRatioByVolume = kUnsetDouble;

    QX_KEYED_RECORD(CItsmFutureOptionFeeInfo, 12242, InstrumentID)
};

/// The margin on options on futures.
class QX_API CItsmFutureOptionInstrumentInfo : public IData {
public:
    std::string InstrumentID;
    double LongMarginRatioByMoney = kUnsetDouble;
    double LongMarginRatioByVolume = kUnsetDouble;
    double ShortMarginRatioByMoney = kUnsetDouble;
    double ShortMarginRatioByVolume = kUnsetDouble;
    int HedgeFlag = kUnsetInt;  ///< Speculation or hedging.
    int IsRelative = kUnsetInt;  ///< Whether it is charged relative to the exchange's margin.
    double OptMarginAdjustRate = kUnsetDouble;  ///< The coefficient that adjusts the margin on stock-index options.
    double OptMiniGuarantee = kUnsetDouble;  ///< The coefficient of the minimum guarantee.

    QX_KEYED_RECORD(CItsmFutureOptionInstrumentInfo, 12243, InstrumentID)
};

/// The fees and taxes on securities, credit and NEEQ trades.
class QX_API CItsmStockFeeInfo : public IData {
public:
    std::string m_stockCode;
    double m_dCommission = kUnsetDouble;  ///< A rate.
    double m_dMinCommission = kUnsetDouble;  ///< An amount.
    double m_dTransFee = kUnsetDouble;  ///< The rate of the transfer fee.
    double m_dMinTransFee = kUnsetDouble;  ///< A quantity, not a fee: the minimum used in reckoning that fee.
    double m_dBidStampTax = kUnsetDouble;  ///< A rate, as is the next.
    double m_dAskStampTax = kUnsetDouble;

    QX_KEYED_RECORD(CItsmStockFeeInfo, 12240, m_stockCode)
};

/// The fees and taxes on trades through the Shanghai-Hong Kong Stock Connect.
class QX_API CItsmHgtFeeInfo : public IData {
public:
    std::string m_stockCode;
    double m_dCommission = kUnsetDouble;  ///< A rate.
    double m_dMinCommission = kUnsetDouble;  ///< An amount.
    double m_dBidStampTax = kUnsetDouble;  ///< A rate, as are the next five.
    double m_dAskStampTax = kUnsetDouble;
    double m_dBidTransactionLevy = kUnsetDouble;
    double m_dAskTransactionLevy = kUnsetDouble;
    double m_dBidTransactionCommission = kUnsetDouble;  ///< The trading fee.
    double m_dAskTransactionCommission = kUnsetDouble;
    double m_dBidUseCommission = kUnsetDouble;  ///< The fee for using the trading system.
    double m_dAskUseCommission = kUnsetDouble;
    double m_dBidSettlementFee = kUnsetDouble;  ///< A rate, as is the next.
    double m_dAskSettlementFee = kUnsetDouble;
    double m_dMinSettlementFee = kUnsetDouble;  ///< An amount, as is the next.
    double m_dMaxSettlementFee = kUnsetDouble;

    QX_KEYED_RECORD(CItsmHgtFeeInfo, 12241, m_stockCode)
};

/// The fees and taxes on trades through the Shenzhen-Hong Kong Stock Connect. See CItsmHgtFeeInfo for the members.
class QX_API CItsmSgtFeeInfo : public IData {
public:
    std::string m_stockCode;
    double m_dCommission = kUnsetDouble;
    double m_dMinCommission = kUnsetDouble;
    double m_dBidStampTax = kUnsetDouble;
    double m_dAskStampTax = kUnsetDouble;
    double m_dBidTransactionLevy = kUnsetDouble;
    double m_dAskTransactionLevy = kUnsetDouble;
    double m_dBidTransactionCommission = kUnsetDouble;
    double m_dAskTransactionCommission = kUnsetDouble;
    double m_dBidUseCommission = kUnsetDouble;
    double m_dAskUseCommission = kUnsetDouble;
    double m_dBidSettlementFee = kUnsetDouble;
    double m_dAskSettlementFee = kUnsetDouble;
    double m_dMinSettlementFee = kUnsetDouble;
    double m_dMaxSettlementFee = kUnsetDouble;

    QX_KEYED_RECORD(CItsmSgtFeeInfo, 12354, m_stockCode)
};

/// The fees on stock options. The three enumerations narrow the trades that a row applies to, but are not in its key.
class QX_API CItsmStockOptFeeInfo : public IData {
public:
    std::string m_stockCode;
    double m_exchFee = 0.0;  ///< The handling fee. In yuan per contract, as are the next two.
    double m_settleFee = 0.0;
    double m_exeSettleFee = 0.0;
    double m_exeTransFee = 0.0;  ///< The transfer fee on exercise, as a percentage of the shares' par value.
    double m_commission = 0.0;
    EOffset_Flag_Type m_openFlag{'0'};  ///< Open or close.
    EEntrustBS m_bsFlag{'0'};  ///< Buy or sell.
    EUndlSecuType m_undlSecuType{'0'};  ///< The type of the underlying security.

    QX_KEYED_RECORD(CItsmStockOptFeeInfo, 12361, m_stockCode)
};

/// A row with the columns of every kind of market. Each means what it does in that market's own row, above.
class QX_API CItsmInstrumentFeeSubInfo : public IData {
public:
    // Futures commission.
    std::string InstrumentID;
    double OpenRatioByMoney = kUnsetDouble;
    double OpenRatioByVolume = kUnsetDouble;
    double CloseRatioByMoney = kUnsetDouble;
    double CloseRatioByVolume = kUnsetDouble;
    double CloseTodayRatioByMoney = kUnsetDouble;
    double CloseTodayRatioByVolume = kUnsetDouble;

    // Futures margin.
    double LongMarginRatioByMoney = kUnsetDouble;
    double LongMarginRatioByVolume = kUnsetDouble;
    double ShortMarginRatioByMoney = kUnsetDouble;
    double ShortMarginRatioByVolume = kUnsetDouble;
    int HedgeFlag = kUnsetInt;
    int IsRelative = kUnsetInt;

    // Securities.
    std::string m_stockCode;
    double m_dCommission = kUnsetDouble;
    double m_dMinCommission = kUnsetDouble;
    double m_dTransFee = kUnsetDouble;
    double m_dMinTransFee = kUnsetDouble;
    double m_dBidStampTax = kUnsetDouble;
    double m_dAskStampTax = kUnsetDouble;

    // Stock Connect, in addition.
    double m_dBidTransactionLevy = kUnsetDouble;
    double m_dAskTransactionLevy = kUnsetDouble;
    double m_dBidTransactionCommission = kUnsetDouble;
    double m_dAskTransactionCommission = kUnsetDouble;
    double m_dBidUseCommission = kUnsetDouble;
    double m_dAskUseCommission = kUnsetDouble;
    double m_dBidSettlementFee = kUnsetDouble;
    double m_dAskSettlementFee = kUnsetDouble;
    double m_dMinSettlementFee = kUnsetDouble;
    double m_dMaxSettlementFee = kUnsetDouble;

    // Options on futures, in addition.
    double StrikeRatioByMoney = kUnsetDouble;
    double StrikeRatioByVolume = kUnsetDouble;
    double OptMarginAdjustRate = kUnsetDouble;
    double OptMiniGuarantee = kUnsetDouble;

    // Stock options.
    double m_exchFee = 0.0;
    double m_settleFee = 0.0;
    double m_exeSettleFee = 0.0;
    double m_exeTransFee = 0.0;
    double m_commission = 0.0;  ///< Not to be confused with m_dCommission, the rate on securities.
    EOffset_Flag_Type m_openFlag{'0'};
    EEntrustBS m_bsFlag{'0'};
    EUndlSecuType m_undlSecuType{'0'};

    QX_KEYED_RECORD(CItsmInstrumentFeeSubInfo, 12237, InstrumentID, m_stockCode)
};

/// An institution's named template of fee or margin rates.
class QX_API CItsmInstrumentFeeBasicInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strName;
    EZqMarginFeeTemplatesType m_eType{10};
    int m_nInstitutionId = kUnsetInt;
    int m_nCreateUserId = kUnsetInt;
    std::string m_strCreateTime;
    int m_nUpdateUserId = kUnsetInt;
    std::string m_strUpdateTime;
    std::string m_strNote;
    std::vector<CItsmInstrumentFeeSubInfoPtr> m_vecSubInfo;
    std::vector<CItsmFutureFeeInfoPtr> m_vecFutureFeeInfo;
    std::vector<CItsmFutureInstrumentInfoPtr> m_vecFutureInstrumentInfo;
    std::vector<CItsmStockFeeInfoPtr> m_vecStockFeeInfo;
    std::vector<CItsmHgtFeeInfoPtr> m_vecHgtFeeInfo;
    std::vector<CItsmFutureOptionFeeInfoPtr> m_vecFutureOptionFeeInfo;
    std::vector<CItsmFutureOptionInstrumentInfoPtr> m_vecFutureOptionInstrumentInfo;
    std::string m_strCreateUserName;
    std::string m_strUpdateUserName;
    std::string m_strInstitution;
    std::vector<CItsmStockOptFeeInfoPtr> m_vecStockOptFeeInfo;
    std::vector<CItsmSgtFeeInfoPtr> m_vecSgtFeeInfo;
    bool m_bIsSystemDefaultTemplate = false;

    QX_KEYED_RECORD(CItsmInstrumentFeeBasicInfo, 12236, m_nId)
};

}  // namespace qxservice
