#pragma once

// Trading hours and dates, stop losses and commissions.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/securities.h>
#include <qxservice/clienttrader/fwd.h>
#include <qxservice/framework/record.h>

#include <map>
#include <string>

namespace qxservice {

/// One trading session.
class QX_API CBrokerTradeTimeInfoRange : public IData {
public:
    std::string from;
    std::string to;

    QX_KEYED_RECORD(CBrokerTradeTimeInfoRange, 7118, from, to)
};

/// A broker's trading hours on one platform.
class QX_API CBrokerTradeTimeInfo : public IData {
public:
    int m_nPlatformId = kUnsetInt;
    std::string m_strBrokerId;
    CBrokerTradeTimeInfoRange day;
    CBrokerTradeTimeInfoRange night;

    QX_KEYED_RECORD(CBrokerTradeTimeInfo, 7119, m_nPlatformId, m_strBrokerId)
};

/// An entry among a market's trading dates. The value is part of the key.
class QX_API CMarketTradeDateInfo : public IData {
public:
    std::string id;
    int value = kUnsetInt;

    QX_KEYED_RECORD(CMarketTradeDateInfo, 7120, id, value)
};

/// No longer holds any setting. It stays so that the type ids after it do not move.
class QX_API CFtInstrumentStopLoss : public IData {
public:
    int m_nFakePlaceHolder = kUnsetInt;

    QX_RECORD(CFtInstrumentStopLoss, 7146)
};

/// The stop-loss settings of a futures account.
class QX_API CFtAccountStopLoss : public IData {
public:
    bool m_bAccordToProcess = false;
    bool m_bEnableMinCapital = false;
    double m_dMinCapital = kUnsetDouble;
    double m_dMinCapitalHintRate = kUnsetDouble;
    std::map<std::string, CFtInstrumentStopLoss> m_instrumentStopLossMap;

    QX_RECORD(CFtAccountStopLoss, 7147)
};

/// What it costs to trade one security.
class QX_API StockCommissionInfo : public IData {
public:
    CStockInfo stock;
    double m_commisionRate = 0.005;
    double m_minCommision = 0.0;
    double m_dTransFee = 0.0;  ///< The transfer fee.
    double m_dMinTransFee = 0.0;
    double m_dBidStampTax = 0.0;  ///< On purchases.
    double m_dAskStampTax = 0.0;  ///< On sales.
    int m_dMultiplier = 100;  ///< An int, despite the prefix.

    QX_RECORD(StockCommissionInfo, 7154)
};

/// An account's table of commissions. It has no key.
class QX_API AccountCommissionInfo : public IData {
public:
    CAccountInfoPtr m_account;
    std::map<std::string, StockCommissionInfo> m_commissions;

    QX_RECORD(AccountCommissionInfo, 7155)
};

}  // namespace qxservice
