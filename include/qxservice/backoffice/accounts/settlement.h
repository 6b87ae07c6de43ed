#pragma once

// Settlement statements, valuations of products, collateral rates, trading days and exchange rates.

#include <qxservice/backoffice/fwd.h>
#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/credit/fwd.h>
#include <qxservice/framework/record.h>

#include <map>
#include <string>
#include <vector>

namespace qxservice {

/// An account's settlement statement for one day. The date is not part of the key.
class QX_API CItsmSettlementInfo : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string m_strDate;
    std::string m_textSettlementInfo;  ///< The statement itself.

    QX_KEYED_RECORD(CItsmSettlementInfo, 12265, m_accountInfo)
};

/// A file that values a product. All files of one product have the same key.
class QX_API CItsmValuationFileInfo : public IData {
public:
    int m_nProductId = kUnsetInt;
    bson::BSONObj m_content;
    EZqOtherRightFileType m_eFileType{0};
    std::string m_strFileName;

    QX_KEYED_RECORD(CItsmValuationFileInfo, 12278, m_nProductId)
};

/// One line of a valuation.
class QX_API CItsmValuationItemInfo : public IData {
public:
    std::string m_strCode;  ///< The code of the ledger heading, which m_strName names.
    std::string m_strName;
    int m_nStockNum = kUnsetInt;  ///< The quantity of securities.
    double m_dCostPU = kUnsetDouble;  ///< Cost per unit.
    double m_dStockCost = kUnsetDouble;
    double m_dCostRatio = kUnsetDouble;  ///< Cost as a proportion of net value.
    double m_dPrice = kUnsetDouble;  ///< The market price.
    double m_dMarketValue = kUnsetDouble;
    double m_dValueRatio = kUnsetDouble;  ///< Market value as a proportion of net value.
    double m_dValueInc = kUnsetDouble;  ///< The gain on valuation.
    double m_dLastestValue = kUnsetDouble;  ///< The latest market value.
    bool m_bIsFix = false;  ///< Whether this line is a correction.

    QX_KEYED_RECORD(CItsmValuationItemInfo, 12280, m_strCode)
};

/// The corrections made to a product's valuation. The date is not part of the key.
class QX_API CItsmValuationVerbInfo : public IData {
public:
    int m_nProductId = kUnsetInt;
    std::vector<std::string> m_strContent;  ///< The corrections as texts: a list, despite the prefix.
    EZqOtherRightFileType m_eFileType{0};  ///< Of the file of corrections.
    std::string m_strFileName;  ///< Of the valuation file.
    double m_dCorrectValue = kUnsetDouble;  ///< The value of the correction.
    double m_dBondFundValue = kUnsetDouble;  ///< Held in bonds. Each FundValue is what is held in one class of asset.
    double m_dWarrantsFundValue = kUnsetDouble;
    double m_dFundFundValue = kUnsetDouble;
    double m_dAssetValue = kUnsetDouble;  ///< Net assets.
    double m_dTotalValue = kUnsetDouble;  ///< The number of the product's units, despite the name.
    double m_dStockFundValue = kUnsetDouble;
    double m_dNetValue = kUnsetDouble;  ///< Per unit.
    std::string m_strDate;
    std::vector<CItsmValuationItemInfoPtr> m_content;  ///< The corrected lines.

    QX_KEYED_RECORD(CItsmValuationVerbInfo, 12279, m_nProductId)
};

/// Tells how fresh a broker's conversion rates are: the rates at which securities count as collateral.
class QX_API CItsmCvionRateBaseInfo : public IData {
public:
    int m_nPlatformID = kUnsetInt;
    std::string m_strBrokerID;
    std::string m_strBrokerName;
    std::string m_strTradeDate;  ///< The current trading day.
    std::string m_strLastUploadDate;

    QX_KEYED_RECORD(CItsmCvionRateBaseInfo, 12294, m_nPlatformID, m_strBrokerID)
};

/// A broker's conversion rates, security by security.
class QX_API CItsmCvionRateDetail : public IData {
public:
    int m_nPlatformID = kUnsetInt;
    std::string m_strBrokerID;
    std::string m_strBrokerName;
    std::vector<CStkSubjectsPtr> m_data;

    QX_KEYED_RECORD(CItsmCvionRateDetail, 12295, m_nPlatformID, m_strBrokerID)
};

/// Which day an exchange is trading, and whether it is open now.
class QX_API CItsmExchangeInfo : public IData {
public:
    std::string m_strMarketName;
    std::string m_strMarketTradeDay;
    int m_nToUpdateSecond = -1;  ///< The time of the update, in seconds.
    bool m_bInTradingTime = false;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_RECORD(CItsmExchangeInfo, 12255)
};

/// One trading day as an entry in a calendar. Its three texts all hold the day, as YYYY-MM-DD.
class QX_API CItsmMarketTradeDateInfo : public IData {
public:
    std::string id;
    int value = 0;  ///< The day and night sessions: EZqMarketTradeFlag values, ORed together.
    bool allDay = true;  ///< Always true.
    std::string title;
    std::string start;

    QX_KEYED_RECORD(CItsmMarketTradeDateInfo, 12305, id)
};

/// The trading calendar of one class of market.
class QX_API CItsmTypedMarketTradeDate : public IData {
public:
    int m_nMarketType = kUnsetInt;  ///< 0 mainland exchanges, 1 Shanghai-Hong Kong Stock Connect.
    std::map<std::string, CItsmMarketTradeDateInfoPtr> m_data;

    QX_KEYED_RECORD(CItsmTypedMarketTradeDate, 12306, m_nMarketType)
};

/// The exchange rate of a foreign currency.
class QX_API CItsmOutterExchangeRate : public IData {
public:
    std::string m_strMoneyType;  ///< The currency.
    double m_dRates = kUnsetDouble;
    std::string m_strUploadDate;

    QX_RECORD(CItsmOutterExchangeRate, 12339)
};

}  // namespace qxservice
