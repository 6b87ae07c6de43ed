#pragma once

// Logging in, the locks that follow failed logins, and the machines that a user is bound to.

#include <qxservice/backoffice/fwd.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/baserecords/permissions.h>
#include <qxservice/clienttrader/fwd.h>
#include <qxservice/framework/record.h>

#include <map>
#include <string>
#include <vector>

namespace qxservice {

/// Asks to log in to the back office.
class QX_API CItsmLoginParam : public IData {
public:
    std::string m_strUserName;
    std::string m_strEncryptedPassword;  ///< Only an MD5 digest: keep it as secret as the password.
    int m_nClientId = kUnsetInt;  ///< The kind of client.
    std::string m_strMacAddr;
    std::string m_strVersion;
    bson::BSONObj m_rsaSign;  ///< The part of the request that is encrypted with RSA.
    CItsmIdentifyingCodeInfoPtr m_identifyingCode;
    bool m_bMultiConn = false;  ///< The client keeps several connections.
    std::string m_strDiskSerialNumber;
    bool m_bMonitor = false;  ///< The login comes from the monitoring client.
    std::string m_strRealAddress;  ///< An IP address.

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_RECORD(CItsmLoginParam, 12245)
};

/// Tells a user who has logged in who they are and what they may do.
class QX_API CItsmLoginResponse : public IData {
public:
    CUserInfoPtr m_userInfo;
    std::vector<CItsmManagerInfoPtr> m_managers;  ///< Institutions.
    std::vector<CItsmAuthInfoPtr> m_vecUserAuthInfo;  ///< The permissions granted.
    CGlobalFeaturePermissionInfoPtr m_featurePerm;
    std::map<int, CItsmInstitutionPermissionPtr> m_instPerms;  ///< By institution id.
    int m_nPwdOpUserId = kUnsetInt;  ///< The user who changed the password.
    std::map<std::string, std::vector<IDataPtr>> m_mapOtherRespInfo;  ///< Further records of any type, by name.

    QX_RECORD(CItsmLoginResponse, 12246)
};

/// Who a user logs in as. Every field is part of the key, so a change of m_nActive changes it.
class QX_API CItsmUserLoginInfo : public IData {
public:
    int m_nId = kUnsetInt;  ///< The user.
    int m_nUserGroup = kUnsetInt;  ///< The category of the user's role.
    std::string m_strRealName;  ///< The login name, not the person's.
    int m_nActive = kUnsetInt;

    QX_KEYED_RECORD(CItsmUserLoginInfo, 12221, m_nId, m_nUserGroup, m_strRealName, m_nActive)
};

/// The restrictions on logins to one institution.
class QX_API CItsmLoginLimitInfo : public IData {
public:
    int m_nInstitutionId = kUnsetInt;
    int m_nEnabledefaultMac = 0;
    std::vector<std::string> m_vecMac;  ///< The addresses allowed.
    CCompanyUserTypePtr m_mCompanyUserType;  ///< By role. A pointer, not a map.
    int m_nClientLoginSecurityCode = 1;  ///< Whether the trading client asks for a verification code.

    QX_KEYED_RECORD(CItsmLoginLimitInfo, 12355, m_nInstitutionId)
};

/// When failed logins lock a user or an IP address out, and for how long.
class QX_API CItsmLockConfigInfo : public IData {
public:
    int m_nUserMaxCnt = kUnsetInt;  ///< The most failed logins, as is m_nIpMaxCnt.
    int m_nUserLockDur = kUnsetInt;  ///< Hours until the lock lifts by itself, as is m_nIpLockDur.
    int m_nIpMaxCnt = kUnsetInt;
    int m_nIpLockDur = kUnsetInt;
    std::string m_strServerTime;

    QX_RECORD(CItsmLockConfigInfo, 12269)
};

/// The details of one lock. It is keyed by its own id, the last member, not by the user.
class QX_API CItsmLockVerboseInfo : public IData {
public:
    int m_nUserId = kUnsetInt;
    std::string m_strUserName;
    std::string m_strIp;
    std::string m_strLockTime;
    int m_nCount = kUnsetInt;
    EZqLockVerboseType m_eType{0};
    int m_nId = kUnsetInt;

    QX_KEYED_RECORD(CItsmLockVerboseInfo, 12270, m_nId)
};

/// An IP or MAC address that is locked out, and until when.
class QX_API CItsmLockIpMacInfo : public IData {
public:
    std::string m_strIpMac;
    std::string m_strUnLockTime;

    QX_KEYED_RECORD(CItsmLockIpMacInfo, 12406, m_strIpMac)
};

/// An IP address that is white-listed for a user. The key is the user alone, so all of a user's entries share it.
class QX_API CItsmUserWhiteListInfo : public IData {
public:
    int m_nId = kUnsetInt;  ///< The user.
    std::string m_strIp;
    std::string m_strLockTime;

    QX_KEYED_RECORD(CItsmUserWhiteListInfo, 12268, m_nId)
};

/// Binds a user to an IP address. The key is the user alone, so all of a user's bindings share it.
class QX_API CItsmUserIpInfo : public IData {
public:
    int m_nId = kUnsetInt;  ///< The user.
    std::string m_strIp;

    QX_KEYED_RECORD(CItsmUserIpInfo, 12271, m_nId)
};

/// Binds a user to a MAC address. The key is the user alone, so all of a user's bindings share it.
class QX_API CItsmUserMacInfo : public IData {
public:
    int m_nId = kUnsetInt;  ///< The user.
    std::string m_strMac;
    std::string m_strUser;

    QX_KEYED_RECORD(CItsmUserMacInfo, 12212, m_nId)
};

/// Binds a user to a hard disk. The key is the user alone, so all of a user's bindings share it.
class QX_API CItsmUserDiskIdInfo : public IData {
public:
    int m_nId = kUnsetInt;  ///< The user.
    std::string m_strDiskId;  ///< Its serial number.

    QX_KEYED_RECORD(CItsmUserDiskIdInfo, 12392, m_nId)
};

}  // namespace qxservice
