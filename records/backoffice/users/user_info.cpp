#include <qxservice/backoffice/users/feature_permissions.h>
#include <qxservice/backoffice/users/user_info.h>
#include <qxservice/clienttrader/user_info.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CItsmUserInfo) {
    QX_FIELD(1, m_nId).label("用户编号");
    QX_FIELD(2, m_strUser).label("用户名");
    QX_FIELD(3, m_nRoleId).label("角色类别ID");
    QX_FIELD(4, m_strRoleName).label("角色类别");
    QX_FIELD(5, m_nInstitutionId).label("所属机构ID");
    QX_FIELD(6, m_strInstitutionName).label("所属机构");
    QX_FIELD(7, m_nIsSuperUser).label("是否管理员");
    QX_FIELD(8, m_nStatus).label("状态");
    QX_FIELD(9, m_nCreatorId).label("创建者ID");
    QX_FIELD(10, m_strCreator).label("创建者");
    QX_FIELD(11, m_strCreateTime).label("创建时间");
    QX_FIELD(12, m_strShortName).label("所属机构简称");
    QX_FIELD(13, m_strRealName).label("真实姓名");
    QX_FIELD(14, m_strIDNum).label("身份证号");
    QX_FIELD(15, m_nDepartmentId).label("部门ID");
    QX_FIELD(16, m_strDepartmentName).label("部门");
    QX_FIELD(17, m_vecBusiDepartment).label("营业部");
    QX_FIELD(18, m_vecPlatformName).label("交易平台");
    QX_FIELD(19, m_strMobile).label("手机号码");
    QX_FIELD(20, m_strEmail).label("Email");
    QX_FIELD(21, m_strIDExpireDate).label("身份证到期时间");
    QX_FIELD(22, m_strDueDate).label("用户到期时间");
    QX_FIELD(23, m_nPermTempId).label("用户权限模板ID");
    QX_FIELD(24, m_strPermTempName).label("用户权限模板名称");
    QX_FIELD(25, m_nUseLevel2).label("使用level2行情");
    QX_FIELD(26, m_strLevel2ExpireDate).label("level2到期时间");
    QX_FIELD(27, m_strRemarks).label("备注");
    QX_FIELD(28, m_eUserType).label("用户类型");
    QX_FIELD(29, m_strBussinessIicenseNo).label("营业部执照号");
    QX_FIELD(30, m_strDepartmentNum).label("营业部编号");
    QX_FIELD(31, m_eIDType).label("证件类型");
}

QX_SCHEMA(CItsmUserCreateInfo) {
    QX_FIELD(1, m_strUser).label("用户名");
    QX_FIELD(2, m_strPwd).label("加密后的密码");
    QX_FIELD(3, m_strEmail).label("Email");
    QX_FIELD(4, m_strMobile).label("手机号码");
    QX_FIELD(5, m_nMobileEnable).label("手机可登录");
    QX_FIELD(6, m_nInstitutionId).label("所属机构ID");
    QX_FIELD(7, m_nRoleId).label("角色类别ID");
    QX_FIELD(8, m_nOrderNum).label("接口单数量");
    QX_FIELD(9, m_nStatus).label("状态");
    QX_FIELD(10, m_nOTPVerify).label("OTP校验");
    QX_FIELD(11, m_nBuilderId).label("创建人");
    QX_FIELD(12, m_nIsManager).label("是否管理员账户");
    QX_FIELD(13, m_strShortName).label("所属机构简称");
    QX_FIELD(14, m_strRealName).label("真实姓名");
    QX_FIELD(15, m_strIDNum).label("身份证号");
    QX_FIELD(16, m_nDepartmentId).label("部门ID");
    QX_FIELD(17, m_nIsDepartmentManager).label("是否部门管理员账户");
    QX_FIELD(18, m_strIDExpireDate).label("身份证到期时间");
    QX_FIELD(19, m_strDueDate).label("用户到期时间");
    QX_FIELD(20, m_nPermTempId).label("用户权限模板ID");
    QX_FIELD(21, m_strPermTempName).label("用户权限模板名称");
    QX_FIELD(22, m_eUserType).label("用户类型");
    QX_FIELD(23, m_strBussinessIicenseNo).label("营业部执照号");
    QX_FIELD(24, m_eIDType).label("证件类型");
    QX_FIELD(25, m_strRemarks);
}

QX_SCHEMA(CItsmCreateUserInfo) {
    QX_FIELD(1, m_nUserName).label("用户名");
    QX_FIELD(2, m_nPassword).label("密码");
    QX_FIELD(3, m_nCheckPassword).label("确认密码");
    QX_FIELD(4, m_nRealName).label("姓名");
    QX_FIELD(5, m_nUserID).label("身份证号");
    QX_FIELD(6, m_nCheckUserId).label("身份证号唯一");
    QX_FIELD(7, m_nEmail).label("邮箱");
    QX_FIELD(8, m_nPhoneNum).label("手机号码");
    QX_FIELD(9, m_nUserRole).label("用户角色");
    QX_FIELD(10, m_nIdDate).label("身份证到期日");
    QX_FIELD(11, m_nBussinessIicenseNo).label("营业部执照号");
}

QX_SCHEMA(CItsmUsersInfoResp) { QX_FIELD(1, m_userInfos).label("所有用户基本信息"); }

QX_SCHEMA(CItsmNotifyUserInfo) {
    QX_FIELD(1, m_pUserInfo);
    QX_FIELD(2, m_userPermissionMap);
    QX_FIELD(3, m_pPermission);
}

QX_SCHEMA(CItsmOnlineUserInfo) {
    QX_FIELD(1, m_nId).label("编号").mask(0);
    QX_FIELD(2, m_strUser).label("用户名");
    QX_FIELD(3, m_strAddress).label("address");
    QX_FIELD(4, m_strMac).label("Mac");
    QX_FIELD(5, m_eZqClientId).label("客户端类型");
    QX_FIELD(6, m_strVersion).label("客户端版本");
    QX_FIELD(7, m_strLoginTime).label("登录时间");
    QX_FIELD(8, m_nInstitutionId).label("机构ID").mask(0);
    QX_FIELD(9, m_strInstitutionName).label("机构名称").mask(0);
    // Hosts know this enumeration by the composite code. It still travels as an int.
    QX_FIELD(10, m_eZqUserType).label("用户类型").mask(0).typeCode(EZQ_DATA_TYPE::kComposite);
    QX_FIELD(11, m_nOrderNum).label("接口单文件方式").mask(0);
    QX_FIELD(12, m_nOrderNumSock).label("接口单网络方式").mask(0);
    QX_FIELD(13, m_strUserType).label("用户类型名").mask(0);
    QX_FIELD(14, m_nLqUsedNum).label("功能扩展模块使用数量").mask(0);
    QX_FIELD(15, m_strNodeName).label("登录节点");
}

QX_SCHEMA(CItsmTypedUserInfo) {
    QX_FIELD(1, m_eType).label("用户分类");
    QX_FIELD(2, m_vOnlUserNames).label("用户名列表");
    QX_FIELD(3, m_vOnlUserInfos).label("当前在线用户信息列表");
}

QX_SCHEMA(CCompanyUserType) {
    QX_FIELD(1, mdl_usertype_independent).label("ID");
    QX_FIELD(2, mdl_usertype_independent_trader).label("ID");
    QX_FIELD(3, mdl_usertype_manager).label("ID");
    QX_FIELD(4, mdl_usertype_advisor).label("ID");
    QX_FIELD(5, mdl_usertype_accepter).label("ID");
    QX_FIELD(6, mdl_usertype_trader).label("ID");
    QX_FIELD(7, mdl_usertype_queryer).label("ID");
    QX_FIELD(8, mdl_usertype_closer).label("ID");
    QX_FIELD(9, mdl_usertype_riskcontrol).label("ID");
    QX_FIELD(10, mdl_usertype_approvaler).label("ID");
    QX_FIELD(11, mdl_usertype_accountant).label("ID");
    QX_FIELD(12, mdl_usertype_opener).label("ID");
}

QX_SCHEMA(CStudentOrTeacherUserInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, name).label("姓名");
    QX_FIELD(2, role_type).label("角色类型，0为学生，1为老师");
    QX_FIELD(3, user_id).label("用户ID");
    QX_FIELD(4, school).label("学校");
    QX_FIELD(5, college).label("院系");
    QX_FIELD(6, sno).label("学号");
}

}  // namespace qxservice
