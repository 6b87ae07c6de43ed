#pragma once

// Products, their assets and their positions.
//
//     Product       a managed fund
//     Other rights  equity that a product's net value includes under "other"
//     Index         in the Assets records: a measure that risk control watches, not a market index

#include <qxservice/backoffice/fwd.h>
#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/baserecords/risk_limits.h>
#include <qxservice/baserecords/securities.h>
#include <qxservice/baserecords/trading.h>
#include <qxservice/framework/record.h>

#include <map>
#include <string>
#include <vector>

namespace qxservice {

/// The platform's record of a product, with the back office's allowance of portfolios.
class QX_API CItsmProduct : public IData {
public:
    CProductPtr m_product;
    int m_nPortfolioAvail = kUnsetInt;  ///< How many portfolios are still available to it.

    QX_RECORD(CItsmProduct, 12342)
};

/// What a product is worth, in all and in each line of business.
class QX_API CItsmProductBaseData : public IData {
public:
    int m_nProductId = kUnsetInt;
    double m_dTotalNetValue = kUnsetDouble;
    double m_dNetValue = kUnsetDouble;  ///< Per unit of the parent fund.
    double m_dBNetValue = kUnsetDouble;  ///< Per unit of the class B fund.
    int m_nUpdateTime = kUnsetInt;
    double m_dTotalBalance = 0.0;  ///< Net assets.
    double m_dShare = 0.0;  ///< The number of units.
    double m_dTotalOther = kUnsetDouble;  ///< The sum of its other rights.

    // By line of business.
    double m_dSecuAssets = kUnsetDouble;  ///< Securities of all kinds.
    double m_dSecuMarketValue = kUnsetDouble;
    double m_dStkMarketValue = kUnsetDouble;  ///< Stocks alone.
    double m_dFtBalance = kUnsetDouble;  ///< Total equity in futures.
    double m_dFtLongMarketValue = kUnsetDouble;
    double m_dFtShortMarketValue = kUnsetDouble;
    double m_dStkOpAssets = kUnsetDouble;  ///< Stock options.
    double m_dStkOpMarketValue = kUnsetDouble;
    double m_dHGTAssets = kUnsetDouble;
    double m_dHGTMarketValue = kUnsetDouble;
    double m_dGoldAssets = kUnsetDouble;  ///< All precious metals.
    double m_dGoldMarketValue = kUnsetDouble;
    double m_dFtOpAssets = kUnsetDouble;  ///< Options on futures.
    double m_dFtOpMarketValue = kUnsetDouble;
    double m_dN3BAssets = kUnsetDouble;  ///< The New Third Board (NEEQ).
    double m_dN3BMarketValue = kUnsetDouble;

    QX_KEYED_RECORD(CItsmProductBaseData, 12202, m_nProductId)
};

/// A product as it is listed for a user.
class QX_API CItsmUserProductInfo : public IData {
public:
    int m_nId = kUnsetInt;  ///< The product's id, not the user's.
    std::string m_strName;
    std::string m_strCreateTime;
    int m_nStatus = 0;

    QX_KEYED_RECORD(CItsmUserProductInfo, 12210, m_nId)
};

/// The reply that lists all products, with their users and accounts. The ints in its maps stand for products.
class QX_API CItsmProductsResp : public IData {
public:
    std::vector<CProductPtr> m_products;
    std::map<int, std::vector<std::string>> m_productUsers;
    std::map<std::string, int> m_accountToProduct;
    std::map<int, EZqProductStatusType> m_productStatus;  ///< Normal or expired.

    QX_RECORD(CItsmProductsResp, 12224)
};

/// Carries a pass-risk value for each product. The library gives the values no meaning.
class QX_API CItsmProductsPassRisk : public IData {
public:
    std::map<int, int> m_productPassRisk;

    QX_RECORD(CItsmProductsPassRisk, 12264)
};

/// The sum of each product's other rights.
class QX_API CItsmProductOtherRightsSum : public IData {
public:
    std::map<int, double> m_rightsMap;  ///< By product id.

    QX_RECORD(CItsmProductOtherRightsSum, 12282)
};

/// An index on which a rule about assets can be set.
class QX_API CItsmAssetsInfo : public IData {
public:
    int id = kUnsetInt;
    EZQRcFieldID index_id{1};  ///< The risk-control field that it stands for.
    std::string name;
    EZQRcIndexScope scope{0};
    EZQAssetsCategoryType category_type{-1};
    int m_nDynamicIndexId = kUnsetInt;

    QX_RECORD(CItsmAssetsInfo, 12225)
};

/// The choices from which asset-weight conditions are put together, for one scope and type of broker.
class QX_API CItsmAssetsPreData : public IData {
public:
    EZQRCScopeType m_scope{2};
    int m_nBrokerType = kUnsetInt;
    std::vector<CAssetsWeightInfo> m_availableConditions;
    std::vector<CCategoryInfoPtr> m_categories;
    std::vector<CItsmAssetsInfoPtr> m_indexes;
    std::vector<CAssetsWeightInfo> m_denominators;

    QX_KEYED_RECORD(CItsmAssetsPreData, 12259, m_scope, m_nBrokerType)
};

/// One product's holding of a security, and how much of the issue that is.
class QX_API CItsmPositionInfo : public IData {
public:
    int m_nProductId = kUnsetInt;
    std::string m_strProductName;
    CPositionStaticsPtr m_content;
    double m_dRateFloat = 0.0;  ///< As a proportion of the tradable shares.
    double m_nRateTotal = 0.0;  ///< As a proportion of all shares. A double, despite the prefix.

    QX_RECORD(CItsmPositionInfo, 12303)
};

/// The total held of one security, and how much of the issue that is.
class QX_API CItsmPositionStatisticsInfo : public IData {
public:
    std::string m_strExchangeID;
    std::string m_strExchangeName;
    std::string m_strInstrumentID;
    std::string m_strInstrumentName;
    int m_nTotalPosition = 0;
    double m_dRateFloat = 0.0;  ///< As a proportion of the tradable shares.
    double m_nRateTotal = 0.0;  ///< As a proportion of all shares. A double, despite the prefix.

    QX_KEYED_RECORD(CItsmPositionStatisticsInfo, 12304, m_strExchangeID, m_strInstrumentID)
};

/// The reply that scores, for one date, the risk that an account trades on outside funding.
class QX_API CItsmFairPlayCapitalResp : public IData {
public:
    std::string m_strDate;
    std::string m_strAccountID;
    int m_nProductId = kUnsetInt;
    std::string m_strProductName;

    // The factors.
    double m_dPotisionScores = 0.0;  ///< Positions.
    double m_dReverseOrderScores = 0.0;
    double m_dEntrustBalanceScores = 0.0;  ///< The value of orders.
    double m_dFFTScores = 0.0;  ///< The frequency of trading.
    double m_dOrderCommandScores = 0.0;
    double m_dPriceDeviationDegreeScores = 0.0;

    // The degree of risk.
    double m_dScores = 0.0;
    double m_dMaxScores = 0.0;  ///< The highest it has ever been.
    double m_dAverageScores = 0.0;

    QX_RECORD(CItsmFairPlayCapitalResp, 12313)
};

/// One instrument of a basket. The basket is not part of the key.
class QX_API CItsmBasketDetail : public IData {
public:
    std::string m_strMarket;
    std::string m_strCodeID;
    std::string m_strName;  ///< The name of the market index.
    double m_dValue = kUnsetDouble;
    int m_nBasketId = kUnsetInt;

    QX_KEYED_RECORD(CItsmBasketDetail, 12378, m_strMarket, m_strCodeID)
};

/// How many same-day (T+0) strategies of one type there are for a security.
class QX_API CItsmInstrumentT0FrameInfo : public IData {
public:
    std::string m_strMarket;
    std::string m_strStockCode;
    std::string m_strStockName;
    std::string m_strStrategyType;
    int m_nFrameCount = kUnsetInt;  ///< The number of strategies.
    std::string m_strCreateDate;
    std::string m_strUpdateDate;

    QX_KEYED_RECORD(CItsmInstrumentT0FrameInfo, 12421, m_strMarket, m_strStockCode, m_strStrategyType)
};

}  // namespace qxservice
