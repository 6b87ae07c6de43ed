#pragma once

// Roles, and what a role or a user may do and see in the back office. Temp is a template.

#include <qxservice/backoffice/fwd.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/framework/record.h>

#include <string>
#include <vector>

namespace qxservice {

/// A role that users can be given.
class QX_API CItsmRoleInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strName;

    QX_KEYED_RECORD(CItsmRoleInfo, 12206, m_nId)
};

/// Grants a permission to a role or a user. m_nAuth is not part of the key, so grants that differ only in it share one.
class QX_API CItsmAuthInfo : public IData {
public:
    int m_nRoleId = kUnsetInt;
    int m_nUserId = kUnsetInt;
    int m_nAuth = kUnsetInt;
    int m_nTempId = kUnsetInt;

    QX_KEYED_RECORD(CItsmAuthInfo, 12205, m_nRoleId, m_nUserId, m_nTempId)
};

/// Whose data a role or a user may see.
class QX_API CItsmDataAuthInfo : public IData {
public:
    int m_nRoleId = kUnsetInt;
    int m_nUserId = kUnsetInt;
    std::vector<std::string> m_vBrokerId;
    std::vector<std::string> m_vUserType;  ///< Kinds of investor.

    QX_KEYED_RECORD(CItsmDataAuthInfo, 12417, m_nRoleId, m_nUserId)
};

/// A category of permissions under one menu.
class QX_API CItsmAuthCategoryInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strName;
    int m_nMenuId = kUnsetInt;
    int m_nStatus = 0;

    QX_KEYED_RECORD(CItsmAuthCategoryInfo, 12204, m_nId)
};

/// A node in the tree of permission menus.
class QX_API CItsmAuthMenuInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strName;
    int m_nParentId = kUnsetInt;
    std::vector<CItsmAuthCategoryInfoPtr> m_vecAuthCategory;

    QX_KEYED_RECORD(CItsmAuthMenuInfo, 12323, m_nId)
};

/// A node in the permission menus of a role. Its id and key are the menu's; the record does not name the role.
class QX_API CItsmRoleAuthMenuInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strName;
    int m_nParentId = kUnsetInt;
    std::vector<CItsmAuthCategoryInfoPtr> m_vecAuthCategory;

    QX_KEYED_RECORD(CItsmRoleAuthMenuInfo, 12207, m_nId)
};

/// A node in the permission menus of a user. Its id and key are the menu's; the record does not name the user.
class QX_API CItsmUserAuthMenuInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strName;
    int m_nParentId = kUnsetInt;
    std::vector<CItsmAuthCategoryInfoPtr> m_vecAuthCategory;

    QX_KEYED_RECORD(CItsmUserAuthMenuInfo, 12209, m_nId)
};

/// An institution's permission template. The permissions are not in it: each CItsmAuthInfo names its template.
class QX_API CItsmAuthTemplate : public IData {
public:
    int m_nId = kUnsetInt;
    EZqAuthTemplateType m_eType{-1};
    std::string m_strName;
    int m_nCreatorId = kUnsetInt;
    std::string m_strCreator;
    std::string m_strCreateTime;
    std::string m_strNote;
    int m_nInstitutionId = kUnsetInt;
    std::string m_strInstitutionName;

    QX_KEYED_RECORD(CItsmAuthTemplate, 12321, m_nId)
};

/// A ready-made set of features for one kind of user.
class QX_API CItsmUserPermTemplate : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strName;
    CItsmUserSettingPermissionInfoPtr m_funcPerm;
    EZqUserType m_eUserType{-1};
    std::string m_strCreator;
    std::string m_strCreateTime;
    std::string m_strUpdater;
    std::string m_strUpdateTime;
    std::string m_strDescription;
    bool m_bDefault = false;

    QX_KEYED_RECORD(CItsmUserPermTemplate, 12402, m_nId)
};

}  // namespace qxservice
