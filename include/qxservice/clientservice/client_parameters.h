#pragma once

// The client's settings: its servers, updates, web pages, e-mail and trading defaults.

#include <qxservice/baserecords/enums.h>
#include <qxservice/clientservice/fwd.h>
#include <qxservice/framework/record.h>

#include <string>
#include <utility>
#include <vector>

namespace qxservice {

/// An entry in the client's list of servers.
class QX_API CClientServerParam : public IData {
public:
    EZQClientServerType m_eServerType{0};
    std::string m_strGroupName;
    std::string m_strServerName;
    std::string m_strAddress;
    int m_nPort = kUnsetInt;
    EZQClientServerStatus m_eStatus{0};

    QX_KEYED_RECORD(CClientServerParam, 9003, m_eServerType, m_strAddress, m_nPort)
};

/// A market-data server and the login for it.
class QX_API CQuoterServerParam : public IData {
public:
    EZQQuoterServerType m_eServerType{0};
    EZQBrokerType m_eBrokerType{2};
    int m_nPlatform = kUnsetInt;
    std::string m_strServerName;
    std::string m_strAddress;
    int m_nPort = kUnsetInt;
    std::string m_strUserName;
    std::string m_strPassword;  ///< Carried in the clear.
    EZQQuoterServerStatus m_eStatus{0};

    QX_KEYED_RECORD(CQuoterServerParam, 9004, m_eServerType, m_eBrokerType, m_strAddress, m_nPort)
};

/// The token that gives access to Level 2 market data.
class QX_API CLevel2Token : public IData {
public:
    std::string m_strToken;  ///< Carried in the clear.

    QX_RECORD(CLevel2Token, 9007)
};

/// Whether, and at what times, clients of one type are made to update.
class QX_API CForceUpdateParam : public IData {
public:
    EZQClientServerType m_eClientType{0};
    bool m_bForceUpdate = false;
    std::vector<std::pair<int, int>> m_forceTimeRangelist;

    QX_KEYED_RECORD(CForceUpdateParam, 9005, m_eClientType)
};

/// A place where clients of one type fetch their updates.
class QX_API CAutoUpdateAddressParam : public IData {
public:
    EZQClientServerType m_eClientType{0};
    std::string m_strAddress;
    std::string m_strName;
    EZQClientServerStatus m_eStatus{0};

    QX_KEYED_RECORD(CAutoUpdateAddressParam, 9009, m_eClientType, m_strAddress)
};

/// A web page that the client offers.
class QX_API CClientWebPageParam : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strWebPageName;
    std::string m_strAddress;
    EZQClientWebPageStatus m_eStatus{0};
    std::string m_strRemark;
    bool m_bShow = false;  ///< Whether it appears on the home page.
    EZQClientWebPageType m_eType{0};

    QX_KEYED_RECORD(CClientWebPageParam, 9037, m_nId)
};

/// The template of an e-mail with a download address, and the mailbox that sends it.
class QX_API CClientEmailFormat : public IData {
public:
    std::string m_strEmailTitle;
    std::string m_strEmailContent;
    std::string m_strAddressName;
    std::string m_strDownloadAddress;
    std::string m_strNote;
    std::string m_strSenderServer;
    std::string m_strSenderAddress;
    std::string m_strSenderPassword;  ///< Carried in the clear.

    QX_RECORD(CClientEmailFormat, 9038)
};

/// Limits on the pace of automated trading. Its fields start at -1, not at the usual unset values.
class QX_API COrderDefaultParamConfInfo : public IData {
public:
    int m_nMinStkAlgoOrderInterval = -1;  ///< Stk: single stocks.
    int m_nMinStkAlgoCancelInterval = -1;
    double m_dMinFutAlgoOrderInterval = -1.0;  ///< Fut: futures.
    double m_dMinFutAlgoCancelInterval = -1.0;
    int m_nMinComposeAlgoOrderInterval = -1;  ///< Compose: portfolios.
    int m_nMinComposeAlgoCancelInterval = -1;
    int m_nMinCreditAlgoOrderInterval = -1;  ///< Margin trading.
    int m_nMinStkOptAlgoOrderInterval = -1;  ///< Stock options.
    int m_nMinHgtAlgoOrderInterval = -1;  ///< Shanghai-Hong Kong Stock Connect.
    int m_nMinSgtAlgoOrderInterval = -1;  ///< Shenzhen-Hong Kong Stock Connect.
    int m_nMinEtfAlgoOrderInterval = -1;
    double m_dAlgoTradeBaseRatio = -1.0;  ///< The ratio of the base volume.
    int m_nMinRandomTradeInterval = -1;
    double m_dMinAutoExportInterval = -1.0;
    int m_nMinFileServiceInterval = -1;  ///< Between reads of order files.

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_RECORD(COrderDefaultParamConfInfo, 9016)
};

/// The setting for triggering at a given time.
class QX_API CTriggerTimeParam : public IData {
public:
    bool m_bEnable = false;
    int m_nTime = kUnsetInt;  ///< A time stamp.

    QX_RECORD(CTriggerTimeParam, 9025)
};

/// The kinds of quick trade that the client offers, and how it presents them.
class QX_API CSystemQuickTradeSetting : public IData {
public:
    std::vector<EZqQuickTradeType> m_vecQuickTradeType;
    std::vector<bson::BSONObj> m_vecImgContent;
    std::vector<std::string> m_vecStrategyName;

    QX_RECORD(CSystemQuickTradeSetting, 9028)
};

/// Further settings for the limit on a price spread.
class QX_API CSpreadLimitExtraParam : public IData {
public:
    ENumberType m_eSuperPriceType{1};  ///< How the step beyond the quoted price is expressed.
    double m_dSpreadRate = kUnsetDouble;  ///< A percentage, as is m_dSpreadLimitRate.
    double m_dSpreadLimitValue = kUnsetDouble;  ///< The limit that results.
    double m_dSpreadLimitRate = kUnsetDouble;

    QX_RECORD(CSpreadLimitExtraParam, 9054)
};

}  // namespace qxservice
