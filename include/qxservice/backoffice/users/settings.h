#pragma once

// Per-user settings.
//
// Avail and Available give how many of a thing are still to be had. managers.h explains the names of the ways into the
// platform: OrderNum, Api, Proxy, Lq, Wyn and the rest.

#include <qxservice/backoffice/fwd.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/framework/record.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace qxservice {

/// A mobile device that a user is bound to. The key is its type alone, so two devices of one type share it.
class QX_API CItsmMobileDeviceInfo : public IData {
public:
    EZqMobileType type{0};
    std::string uid;  ///< Its IMEI.

    QX_KEYED_RECORD(CItsmMobileDeviceInfo, 12292, type)
};

/// Binds a user to mobile devices.
class QX_API CItsmMobileSettingInfo : public IData {
public:
    std::vector<CItsmMobileDeviceInfoPtr> mobileDevice;
    bool is_login = false;

    QX_RECORD(CItsmMobileSettingInfo, 12291)
};

/// What is left to hand out to users. The members come in pairs: what the server has left, and with Extra what the
/// department or institution has left.
class QX_API CItsmUserSettingAuthInfo : public IData {
public:
    int m_nId = kUnsetInt;  ///< The department or institution.
    int m_nOrderNumAvail = kUnsetInt;
    int m_nExtraOrderNumAvail = kUnsetInt;
    int m_nApiAvail = kUnsetInt;
    int m_nExtraApiAvail = kUnsetInt;
    int m_nProxyAvail = kUnsetInt;
    int m_nExtraProxyAvail = kUnsetInt;
    int m_nMobileAvail = kUnsetInt;
    int m_nExtraMobileAvail = kUnsetInt;
    int m_nLqAvail = kUnsetInt;
    int m_nExtraLqAvail = kUnsetInt;
    int m_nWynSocketAvail = kUnsetInt;
    int m_nExtraWynSocketAvail = kUnsetInt;
    int m_nWynDBFAvail = kUnsetInt;
    int m_nExtraWynDBFAvail = kUnsetInt;
    int m_nOrderSocketNumAvail = kUnsetInt;
    int m_nExtraOrderSocketNumAvail = kUnsetInt;
    int m_nFuncserviceOrderNumAvail = kUnsetInt;
    int m_nExtraFuncserviceOrderNumAvail = kUnsetInt;
    int m_nModelUserNumAvail = kUnsetInt;
    int m_nExtraModelUserNumAvail = kUnsetInt;
    int m_nLoginMiniLzrNumAvail = kUnsetInt;
    int m_nExtraLoginMiniLzrNumAvail = kUnsetInt;
    int m_nLoginResearchMiniLzrNumAvail = kUnsetInt;
    int m_nExtraLoginResearchMiniLzrNumAvail = kUnsetInt;
    int m_nLoginLinuxLzrNumAvail = kUnsetInt;
    int m_nExtraLoginLinuxLzrNumAvail = kUnsetInt;

    QX_KEYED_RECORD(CItsmUserSettingAuthInfo, 12337, m_nId)
};

/// A user's rights in the research edition, in one map for each type of key and value.
class QX_API CItsmUserSettingResearchInfo : public IData {
public:
    std::map<int, int> m_mMapInt2Int;
    std::map<int, std::string> m_mMapInt2String;
    std::map<std::string, int> m_mMapString2Int;
    std::map<std::string, std::string> m_mMapString2String;

    QX_RECORD(CItsmUserSettingResearchInfo, 12427)
};

/// How one user may log in, from where, and with which rights.
class QX_API CItsmUserSettingInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strUser;
    std::string m_strEmail;
    int m_nInstitutionId = kUnsetInt;
    int m_nRoleId = kUnsetInt;
    std::string m_strMobile;

    // Logins and interfaces.
    int m_nMobileEnable = 0;  ///< May log in from a phone.
    int m_nOTPVerify = 0;  ///< Whether a one-time password is checked.
    int m_nOrderNum = 0;  ///< Connections to the order interface by file, not orders.
    int m_nOrderNumAvailable = 0;
    int m_nOnlineNum = 0;  ///< How many logins at a time.
    int m_nMacBind = 0;  ///< Whether m_vecMac is in force.
    std::vector<CItsmUserMacInfoPtr> m_vecMac;
    int m_nIpBind = 0;  ///< Whether m_vecIp is in force.
    std::vector<CItsmUserIpInfoPtr> m_vecIp;
    int m_nProgramApi = 0;  ///< May log in and query through the API.
    int m_nApiAvailable = 0;
    int m_nProxy = 0;
    int m_nProxyAvailable = 0;
    int m_nMobileAvailable = 0;
    CItsmMobileSettingInfoPtr m_mobileSetting;
    int m_nIsTradingApi = 0;  ///< May trade through the API.
    CItsmUserSettingPermissionInfoPtr m_featurePerm;
    int m_nTradeLinkageQuote = 0;
    int m_nTradeWynSocket = 0;
    int m_nTradeWynDBF = 0;
    int m_nLqAvail = 0;
    int m_nWynSocketAvail = 0;
    int m_nWynDBFAvail = 0;
    int m_nOrderSocketNum = 0;
    int m_nOrderSocketNumAvail = 0;

    // The person, and further rights.
    int m_nDepartmentId = kUnsetInt;
    CItsmUserSettingAuthInfoPtr m_authInfo;
    std::string m_strRealName;
    std::string m_strIDNum;  ///< The number of the identity card.
    int m_nFuncserviceOrderNumAvail = 0;
    int m_nModelUserNumAvail = 0;
    int m_nFuncServiceOrder = 0;
    int m_nIndexAuth = 0;
    std::string m_strIDExpireDate;  ///< When the identity card expires.
    std::string m_strDueDate;  ///< When the user expires.
    int m_nUseLevel2 = 0;  ///< Level-2 quotes.
    std::string m_strLevel2ExpireDate;
    int m_nPermTempId = kUnsetInt;  ///< A CItsmUserPermTemplate.
    std::string m_strPermTempName;
    std::vector<int> m_vUpdateInfo;  ///< For incremental updates.
    std::string m_strRemarks;
    EZqLzrUserType m_eUserType{0};
    std::string m_strDepartmentNum;  ///< The number of the branch office, not of the department.

    // Terminals and limits.
    int m_nLoginMiniLzrNum = 0;
    int m_nLoginMiniLzrNumAvail = 0;
    int m_nCheckAllowCppSDK = 0;  ///< May connect through the C++ SDK.
    int m_nCppMacBind = 0;  ///< Whether the SDK is bound to m_strCppMac.
    std::string m_strCppMac;
    EZqCredentialType m_eIDType{0};  ///< The kind of identity document.
    int m_nMacOnlyWarning = 0;  ///< A MAC address that is not bound gives a warning, not a refusal.
    int m_nSubscribeL2QuoteNum = 20;  ///< The cap on the Level 2 subscriptions of strategy models.
    int m_nBrokerWhiteList = 0;  ///< Whether m_setBrokerWhiteList is in force.
    std::set<std::string> m_setBrokerWhiteList;
    std::map<int, int> m_mMaxActTypeLoginNum;  ///< The most accounts logged in, by account type.
    std::map<std::string, int> m_mMaxBrokerActLoginNum;  ///< The same by broker.
    CItsmUserSettingResearchInfoPtr m_researchInfo;
    int m_nLoginResearchMiniLzrNum = 0;
    int m_nLoginResearchMiniLzrNumAvail = 0;
    int m_nLoginLinuxLzrNum = 0;
    int m_nLoginLinuxLzrNumAvail = 0;

    QX_KEYED_RECORD(CItsmUserSettingInfo, 12214, m_nId)
};

}  // namespace qxservice
