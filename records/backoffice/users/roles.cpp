#include <qxservice/backoffice/users/feature_permissions.h>
#include <qxservice/backoffice/users/roles.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CItsmRoleInfo) {
    QX_FIELD(1, m_nId).label("角色ID");
    QX_FIELD(2, m_strName).label("角色名称");
}

QX_SCHEMA(CItsmAuthInfo) {
    QX_FIELD(1, m_nRoleId).label("角色ID");
    QX_FIELD(2, m_nUserId).label("用户ID");
    QX_FIELD(3, m_nAuth).label("权限");
    QX_FIELD(4, m_nTempId).label("权限模版ID");
}

QX_SCHEMA(CItsmDataAuthInfo) {
    QX_FIELD(1, m_nRoleId).label("角色ID");
    QX_FIELD(2, m_nUserId).label("用户ID");
    QX_FIELD(3, m_vBrokerId).label("经纪公司号");
    QX_FIELD(4, m_vUserType).label("投资者用户类型");
}

QX_SCHEMA(CItsmAuthCategoryInfo) {
    QX_FIELD(1, m_nId).label("权限类别ID");
    QX_FIELD(2, m_strName).label("权限类别名称");
    QX_FIELD(3, m_nMenuId).label("权限类别所属菜单");
    QX_FIELD(4, m_nStatus).label("权限状态");
}

QX_SCHEMA(CItsmAuthMenuInfo) {
    QX_FIELD(1, m_nId).label("权限菜单编号");
    QX_FIELD(2, m_strName).label("权限菜单名称");
    QX_FIELD(3, m_nParentId).label("权限菜单父节点");
    QX_FIELD(4, m_vecAuthCategory).label("权限菜单权限类别集合");
}

QX_SCHEMA(CItsmRoleAuthMenuInfo) {
    QX_FIELD(1, m_nId).label("权限菜单编号");
    QX_FIELD(2, m_strName).label("权限菜单名称");
    QX_FIELD(3, m_nParentId).label("权限菜单父节点");
    QX_FIELD(4, m_vecAuthCategory).label("权限菜单权限类别集合");
}

QX_SCHEMA(CItsmUserAuthMenuInfo) {
    QX_FIELD(1, m_nId).label("权限菜单编号");
    QX_FIELD(2, m_strName).label("权限菜单名称");
    QX_FIELD(3, m_nParentId).label("权限菜单父节点");
    QX_FIELD(4, m_vecAuthCategory).label("权限菜单权限类别集合");
}

QX_SCHEMA(CItsmAuthTemplate) {
    QX_FIELD(1, m_nId).label("编号").mask(0);
    QX_FIELD(2, m_eType).label("类型");
    QX_FIELD(3, m_strName).label("名称");
    QX_FIELD(4, m_nCreatorId).label("创建人ID").mask(0);
    QX_FIELD(5, m_strCreator).label("创建人").mask(0);
    QX_FIELD(6, m_strCreateTime).label("创建时间").mask(0);
    QX_FIELD(7, m_strNote).label("备注").mask(0);
    QX_FIELD(8, m_nInstitutionId).label("机构ID");
    QX_FIELD(9, m_strInstitutionName).label("机构名称");
}

QX_SCHEMA(CItsmUserPermTemplate) {
    QX_FIELD(1, m_nId).label("编号");
    QX_FIELD(2, m_strName).label("名称");
    QX_FIELD(3, m_funcPerm);
    QX_FIELD(4, m_eUserType).label("类型");
    QX_FIELD(5, m_strCreator).label("创建人");
    QX_FIELD(6, m_strCreateTime).label("创建时间");
    QX_FIELD(7, m_strUpdater).label("更新人");
    QX_FIELD(8, m_strUpdateTime).label("更新时间");
    QX_FIELD(9, m_strDescription).label("模板描述");
    QX_FIELD(10, m_bDefault).label("默认模板");
}

}  // namespace qxservice
