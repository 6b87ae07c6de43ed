#pragma once

// Instructions, orders, deals and positions.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/baserecords/fwd.h>
#include <qxservice/framework/record.h>

#include <string>

namespace qxservice {

/// How to price and split the orders that a rule sends by itself.
class QX_PLATFORM_API COrderSetting : public IData {
public:
    EPriceType m_ePriceType{0};
    double m_dPriceOffset = 0.0;  ///< Added to the reference price.
    int m_nMaxOrderVolume = kUnsetInt;

    QX_RECORD(COrderSetting, 30006)
};

/// Traces an order back to the instruction and the strategy that sent it.
class QX_PLATFORM_API CZqOrderTag : public IData {
public:
    int m_nCommandID = kUnsetInt;
    std::string m_strStrategyName;
    std::string m_strRemark;

    QX_RECORD(CZqOrderTag, 538)
};

/// An instruction to trade, which becomes one or more orders.
class QX_PLATFORM_API COrderCommand : public IData {
public:
    int m_nCommandID = kUnsetInt;
    CAccountInfoPtr m_accountInfo;
    std::string m_strExchangeID;
    std::string m_strInstrumentID;
    EEntrustBS m_eDirection{0};
    double m_dPrice = kUnsetDouble;
    int m_nVolume = kUnsetInt;

    QX_RECORD(COrderCommand, 535)
};

/// An order as the exchange has accepted it.
class QX_PLATFORM_API COrderDetail : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string m_strExchangeID;
    std::string m_strOrderSysID;  ///< The exchange's number for the order.
    std::string m_strInstrumentID;
    EEntrustBS m_eDirection{0};
    double m_dLimitPrice = kUnsetDouble;
    int m_nVolume = kUnsetInt;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_KEYED_RECORD(COrderDetail, 542, m_accountInfo, m_strExchangeID, m_strOrderSysID)
};

/// One fill of an order.
class QX_PLATFORM_API CDealDetail : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string m_strExchangeID;
    std::string m_strTradeID;
    std::string m_strOrderSysID;  ///< Tells the two sides apart when an account trades with itself.
    std::string m_strInstrumentID;
    double m_dPrice = kUnsetDouble;
    int m_nVolume = kUnsetInt;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_KEYED_RECORD(CDealDetail, 544, m_accountInfo, m_strExchangeID, m_strTradeID, m_strOrderSysID)
};

/// What is still open of one opening deal.
class QX_PLATFORM_API CPositionDetail : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string m_strExchangeID;
    std::string m_strInstrumentID;
    std::string m_strOpenDate;
    std::string m_strTradeID;
    double m_dOpenPrice = kUnsetDouble;
    int m_nVolume = kUnsetInt;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_KEYED_RECORD(CPositionDetail, 545, m_accountInfo, m_strExchangeID, m_strInstrumentID, m_strOpenDate,
                    m_strTradeID)
};

/// An account's whole position in one instrument.
class QX_PLATFORM_API CPositionStatics : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string m_strExchangeID;
    std::string m_strInstrumentID;
    int m_nVolume = kUnsetInt;
    double m_dMarketValue = kUnsetDouble;

    QX_RECORD(CPositionStatics, 547)
};

}  // namespace qxservice
