#pragma once

// Users: creating them, listing them and seeing who is online.
//
// ID in capitals stands for a user's identity document. PermTemp is a CItsmUserPermTemplate.

#include <qxservice/backoffice/fwd.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/clienttrader/fwd.h>
#include <qxservice/framework/record.h>

#include <map>
#include <string>
#include <vector>

namespace qxservice {

/// The administrator's view of a user. The trading client's view is CUserInfo.
class QX_API CItsmUserInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strUser;
    int m_nRoleId = kUnsetInt;
    std::string m_strRoleName;
    int m_nInstitutionId = kUnsetInt;
    std::string m_strInstitutionName;
    int m_nIsSuperUser = 0;  ///< An administrator.
    int m_nStatus = 0;
    int m_nCreatorId = kUnsetInt;
    std::string m_strCreator;
    std::string m_strCreateTime;
    std::string m_strShortName;  ///< Of the institution.
    std::string m_strRealName;
    std::string m_strIDNum;
    int m_nDepartmentId = kUnsetInt;
    std::string m_strDepartmentName;
    std::vector<std::string> m_vecBusiDepartment;  ///< Branch offices.
    std::vector<std::string> m_vecPlatformName;
    std::string m_strMobile;
    std::string m_strEmail;
    std::string m_strIDExpireDate;
    std::string m_strDueDate;  ///< When the user expires.
    int m_nPermTempId = kUnsetInt;
    std::string m_strPermTempName;
    int m_nUseLevel2 = 0;  ///< Level-2 quotes.
    std::string m_strLevel2ExpireDate;
    std::string m_strRemarks;
    EZqLzrUserType m_eUserType{0};
    /// The licence number of the branch office. Spelt with a capital i, not an L.
    std::string m_strBussinessIicenseNo;
    std::string m_strDepartmentNum;  ///< The number of the branch office, not of the department.
    EZqCredentialType m_eIDType{0};

    QX_KEYED_RECORD(CItsmUserInfo, 12208, m_nId)
};

/// What is entered to create a user. It is keyed by the user name, as there is no id yet.
class QX_API CItsmUserCreateInfo : public IData {
public:
    std::string m_strUser;
    std::string m_strPwd;  ///< Encrypted by the sender.
    std::string m_strEmail;
    std::string m_strMobile;
    int m_nMobileEnable = 0;  ///< May log in from a phone.
    int m_nInstitutionId = kUnsetInt;
    int m_nRoleId = kUnsetInt;
    int m_nOrderNum = 0;  ///< Connections to the order interface, not orders.
    int m_nStatus = 1;
    int m_nOTPVerify = 0;  ///< Whether a one-time password is checked.
    int m_nBuilderId = kUnsetInt;  ///< The user who creates this one.
    int m_nIsManager = 0;  ///< An administrator.
    std::string m_strShortName;  ///< Of the institution.
    std::string m_strRealName;
    std::string m_strIDNum;
    int m_nDepartmentId = kUnsetInt;
    int m_nIsDepartmentManager = 0;  ///< An administrator of the department.
    std::string m_strIDExpireDate;
    std::string m_strDueDate;  ///< When the user expires.
    int m_nPermTempId = kUnsetInt;
    std::string m_strPermTempName;
    EZqLzrUserType m_eUserType{0};
    /// The licence number of the branch office. Spelt with a capital i, not an L.
    std::string m_strBussinessIicenseNo;
    EZqCredentialType m_eIDType{0};
    std::string m_strRemarks;

    QX_KEYED_RECORD(CItsmUserCreateInfo, 12213, m_strUser)
};

/// One setting for each input of the form that creates a user. What is entered goes into a CItsmUserCreateInfo.
class QX_API CItsmCreateUserInfo : public IData {
public:
    int m_nUserName = 0;
    int m_nPassword = 0;
    int m_nCheckPassword = 0;  ///< The confirmation of the password.
    int m_nRealName = 0;
    int m_nUserID = 0;  ///< The number of the identity card.
    int m_nCheckUserId = 0;  ///< That this number is unique.
    int m_nEmail = 0;
    int m_nPhoneNum = 0;  ///< The mobile number.
    int m_nUserRole = 0;
    int m_nIdDate = 0;  ///< When the identity card expires.
    int m_nBussinessIicenseNo = 0;  ///< The licence number of the branch office. Spelt with a capital i, not an L.

    QX_RECORD(CItsmCreateUserInfo, 12403)
};

/// The reply that lists all users.
class QX_API CItsmUsersInfoResp : public IData {
public:
    std::vector<CUserInfoPtr> m_userInfos;

    QX_RECORD(CItsmUsersInfoResp, 12252)
};

/// Announces that a user's data or rights have changed.
class QX_API CItsmNotifyUserInfo : public IData {
public:
    CUserInfoPtr m_pUserInfo;
    std::map<std::string, int> m_userPermissionMap;
    CItsmUserSettingPermissionInfoPtr m_pPermission;

    QX_RECORD(CItsmNotifyUserInfo, 12357)
};

/// A user who is logged in now, and from where.
class QX_API CItsmOnlineUserInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strUser;
    std::string m_strAddress;
    std::string m_strMac;
    EServiceClientID m_eZqClientId{-1};  ///< The kind of client.
    std::string m_strVersion;  ///< Of the client.
    std::string m_strLoginTime;
    int m_nInstitutionId = kUnsetInt;
    std::string m_strInstitutionName;
    EZqUserType m_eZqUserType{-1};
    int m_nOrderNum = 0;  ///< Connections to the order interface by file.
    int m_nOrderNumSock = 0;  ///< The same by network.
    std::string m_strUserType;  ///< The name of m_eZqUserType.
    int m_nLqUsedNum = 0;  ///< Function-extension modules in use.
    std::string m_strNodeName;  ///< The node that the user logged in to.

    QX_RECORD(CItsmOnlineUserInfo, 12319)
};

/// The users of one category who are online.
class QX_API CItsmTypedUserInfo : public IData {
public:
    EZqUserInfoListQuery m_eType{1};
    std::vector<std::string> m_vOnlUserNames;
    std::vector<CItsmOnlineUserInfoPtr> m_vOnlUserInfos;

    QX_RECORD(CItsmTypedUserInfo, 12311)
};

/// One value for each role, for an institution's CItsmLoginLimitInfo.
class QX_API CCompanyUserType : public IData {
public:
    int mdl_usertype_independent = 0;  ///< Independent investment advisers.
    int mdl_usertype_independent_trader = 0;
    int mdl_usertype_manager = 0;  ///< Investment managers.
    int mdl_usertype_advisor = 0;
    int mdl_usertype_accepter = 0;  ///< Staff who accept orders.
    int mdl_usertype_trader = 0;
    int mdl_usertype_queryer = 0;
    int mdl_usertype_closer = 0;  ///< Staff who close positions.
    int mdl_usertype_riskcontrol = 0;
    int mdl_usertype_approvaler = 0;
    int mdl_usertype_accountant = 0;
    int mdl_usertype_opener = 0;  ///< Staff who open accounts.

    QX_RECORD(CCompanyUserType, 12390)
};

/// A user of the school edition. Every field is part of the key.
class QX_API CStudentOrTeacherUserInfo : public IData {
public:
    std::string name;
    EzqMorlenSchoolRoleType role_type{-1};  ///< 0 student, 1 teacher.
    std::string user_id;
    std::string school;
    std::string college;  ///< The faculty within the school.
    std::string sno;  ///< The student number.

    QX_KEYED_RECORD(CStudentOrTeacherUserInfo, 12410, name, role_type, user_id, school, college, sno)
};

}  // namespace qxservice
