#pragma once

// Options: imported Greeks, combination strategies and exercise orders.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/baserecords/instrument_detail.h>
#include <qxservice/clientservice/fwd.h>
#include <qxservice/framework/record.h>

#include <string>
#include <vector>

namespace qxservice {

/// An option's Greeks and implied volatilities (Impv), imported from an outside source.
class QX_API COptionExGreeksVolatility : public IData {
public:
    std::string Symbol;
    double AskImpv = 0.0;
    double BidImpv = 0.0;
    double Delta = 0.0;
    double Gamma = 0.0;
    double Vega = 0.0;
    double Theta = 0.0;

    QX_KEYED_RECORD(COptionExGreeksVolatility, 9002, Symbol)
};

/// One leg of a COptionCombStrategy.
class QX_API COptionCombStrategyComponent : public IData {
public:
    std::string m_strExchangeID;
    EOptionType m_eOptionTye{'0'};
    ESideFlag m_eSideFlag{'0'};  ///< The side of the position.
    int m_nAmount = kUnsetInt;  ///< The number of contracts.
    int m_nExercisePriceSeq = kUnsetInt;  ///< Its rank among the legs by exercise price.
    int m_nLastTradeDaySeq = kUnsetInt;  ///< Its rank among the legs by expiry date.

    QX_RECORD(COptionCombStrategyComponent, 9018)
};

/// The rules for combining option positions under one strategy.
class QX_API COptionCombStrategy : public IData {
public:
    EPriceType m_ePriceType{-1};  ///< The kind of strategy.
    std::string m_strExchangeID;
    std::string m_strOptCombCode;
    std::string m_strOptCombName;
    int m_nAutoSplitDayParam = kUnsetInt;  ///< Sets the day on which a combination is dissolved automatically.
    EOptionStrategyFlag m_eLastTradeDayParam{'0'};  ///< What is required of the legs' expiry dates.
    EOptionStrategyFlag m_eUnderlyingSecuFlag{'0'};  ///< What is required of the legs' underlyings.
    EOptNonStandardFlag m_eNonStandardFlag{'0'};  ///< Whether non-standard contracts may be used.
    int m_nComponentCount = kUnsetInt;
    std::vector<CInstrumentDetailPtr> m_vUnderlyingSecuList;  ///< The underlyings that it applies to.
    std::vector<COptionCombStrategyComponentPtr> m_vComponentList;

    QX_KEYED_RECORD(COptionCombStrategy, 9017, m_ePriceType, m_strExchangeID, m_strOptCombCode)
};

/// An order to exercise an option, and what has become of it.
class QX_API CExecOrderDetail : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string m_strExchangeID;
    std::string m_strExchangeName;
    std::string m_strInstrumentID;
    std::string m_strInstrumentName;
    int m_nSessionID = kUnsetInt;
    int m_nFrontID = kUnsetInt;  ///< The front end.
    std::string m_strExecOrderRef;
    EOffset_Flag_Type m_nOffsetFlag{-1};
    EHedge_Flag_Type m_nHedgeFlag{'1'};  ///< Speculation or hedging.
    EExecActionType m_nActionType{0};
    int m_nVolume = kUnsetInt;
    std::string m_strInsertDate;
    std::string m_strInsertTime;
    EPositionDirectionType m_nPosiDirection{'1'};  ///< Whether the position exercised is long or short.
    EExecOrderCloseFlag m_nCloseFlag{'0'};  ///< Whether the resulting position is closed automatically.
    EEntrustSubmitStatus m_nOrderSubmitStatus{'0'};
    EExecResult m_nExecResult{'n'};
    std::string m_strStatusMsg;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_KEYED_RECORD(CExecOrderDetail, 9044, m_accountInfo, m_nSessionID, m_nFrontID, m_strExecOrderRef)
};

}  // namespace qxservice
