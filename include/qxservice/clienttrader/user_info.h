#pragma once

// The client's user, and what is exchanged when one logs in.

#include <qxservice/backoffice/fwd.h>
#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/baserecords/permissions.h>
#include <qxservice/clienttrader/fwd.h>
#include <qxservice/framework/record.h>
#include <qxservice/riskcontrol/futures_accounts.h>
#include <qxservice/riskcontrol/fwd.h>

#include <map>
#include <string>
#include <vector>

namespace qxservice {

/// A user of the trading client and what that user is allowed.
class QX_API CUserInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strUserName;
    std::string m_strPassword;  ///< Carried in the clear.
    bool m_bActive = false;
    bool m_bSuperUser = false;
    std::string m_strLastLogin;
    std::string m_strDateJoined;
    std::string m_strEmail;
    std::string m_strLastName;
    std::string m_groups;  ///< The user's roles, such as investment manager, in one text.
    std::vector<std::string> m_workFlows;
    bool m_bVerifyOTP = false;  ///< Whether a one-time password is required.
    std::string m_strMobile;
    int m_nOrderServiceNum = kUnsetInt;  ///< The number of interface orders.
    EZqUserType m_eZqUserType{-1};
    bool m_bCanUseCtp = false;
    int m_nInstitutionId = kUnsetInt;
    std::string m_strInstitutionName;
    std::string m_strMdlTradetype;  ///< The trade types restricted for this user.
    bool m_bUseTlQuote = false;  ///< Whether extension modules may be used, despite the name.
    bool m_bUseWynSocket = false;  ///< Whether the WYN channel may be used by socket.
    bool m_bUseWynDBF = false;  ///< Whether it may be used by DBF file.
    int m_nOrderServiceNumSocket_FQ = 0;
    int m_nPwdOpUserId = kUnsetInt;  ///< The user who last changed the password.
    int m_nDepartmentId = kUnsetInt;
    std::string m_strDepartmentName;
    int m_nUploadFtConfig = kUnsetInt;
    std::string m_strModifypwdTime;
    int m_nEffectiveDay = kUnsetInt;  ///< How long the password stays valid.
    std::vector<CItsmUserFormerpasswordInfoPtr> m_vecFormerpwdInfos;  ///< The password history.
    std::string m_strIDExpireDate;  ///< When the user's identity card expires.
    std::string m_strDueDate;  ///< When the user's access expires.
    std::string m_strCreateTime;
    EZqLzrUserType m_eUserType{0};  ///< The kind of terminal user; not the same as m_eZqUserType.
    int m_nFrameWorkNum = kUnsetInt;  ///< The number of extension modules.
    int m_nSubscribeL2QuoteNum = 20;  ///< The cap on the Level 2 subscriptions of strategy models.

    QX_KEYED_RECORD(CUserInfo, 7114, m_nId)
};

/// Tells the client who its user is and what that user may work with.
class QX_API CGetUserInfoResp : public IData {
public:
    CUserInfoPtr m_userInfo;
    std::vector<CProductPtr> m_products;
    int m_nOrderServerNum = kUnsetInt;  ///< The number of interface orders, not of servers.
    std::vector<CAccountInfoPtr> m_accounts;
    std::vector<CAccountInfoPtr> m_whiteAccounts;  ///< The accounts on the user's white list.
    std::vector<CFtConfigAccount> m_accountConfig;
    int m_serverTime = kUnsetInt;
    std::map<std::string, int> m_userPermission;  ///< By the name of the permission.
    int m_nOrderServerNumSocket_FQ = 0;
    std::vector<CAccountGroupPtr> m_accountGroups;  ///< The groups that the accounts belong to.
    std::string m_strClientAdr;  ///< The client's address.
    std::vector<CPythonModelWhitePtr> m_pythonWhiteList;  ///< Python modules, as in the black list.
    std::vector<CPythonModelWhitePtr> m_pythonBlackList;
    std::map<int, int> m_mMaxActTypeLoginNum;  ///< How many accounts may be logged in, by account type.
    CItsmUserSettingResearchInfoPtr m_researchInfo;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_RECORD(CGetUserInfoResp, 7115)
};

/// Asks to create a client for a main account and its sub-accounts.
class QX_API CCreatClientReq : public IData {
public:
    CAccountInfoPtr AccountInfo;
    std::string Addr;
    std::vector<CAccountInfoPtr> subAccounts;
    std::vector<CFtConfigAccount> configs;
    std::vector<int> isPassRc;  ///< One flag for each account.
    LoginReqPtr loginReq;
    CAccountFreqCompliancePtr flowConfig;  ///< Limits on the frequency of orders.
    EZQRCGROUPMODE eRcMode{-1};  ///< The risk-control group mode.

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_RECORD(CCreatClientReq, 7116)
};

/// When and from where a user last logged in.
class QX_API CUserLastLoginInfo : public IData {
public:
    std::string m_user;
    std::string m_ip;
    std::string m_mac;
    std::string m_loginTime;
    std::string m_offlineTime;
    std::string m_onlineTime;  ///< A duration, unlike the two above.
    std::string m_reservedMessage;  ///< A text that the user has left on file.
    std::string m_strRmMsgTime;  ///< When m_reservedMessage last changed.
    std::string m_reservedDetail;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_RECORD(CUserLastLoginInfo, 7132)
};

/// A user's named list of stocks. It has no key.
class QX_API CUserStockPool : public IData {
public:
    int m_nID = kUnsetInt;
    std::string m_strName;
    std::vector<std::string> m_stocks;  ///< Their codes.

    QX_RECORD(CUserStockPool, 7148)
};

}  // namespace qxservice
