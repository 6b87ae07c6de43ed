#include <qxservice/backoffice/users/feature_permissions.h>
#include <qxservice/backoffice/users/login.h>
#include <qxservice/backoffice/users/managers.h>
#include <qxservice/backoffice/users/passwords.h>
#include <qxservice/backoffice/users/roles.h>
#include <qxservice/backoffice/users/user_info.h>
#include <qxservice/clienttrader/user_info.h>
#include <qxservice/framework/log_text.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CItsmLoginParam) {
    QX_FIELD(1, m_strUserName).label("用户名");
    QX_FIELD(2, m_strEncryptedPassword).label("MD5加密后的密码");
    QX_FIELD(3, m_nClientId).label("客户端类型");
    QX_FIELD(4, m_strMacAddr).label("mac");
    QX_FIELD(5, m_strVersion).label("版本");
    // Number 6 is not used.
    QX_FIELD(7, m_rsaSign).label("RSA加密部分");
    QX_FIELD(8, m_identifyingCode).label("登录验证码");
    QX_FIELD(9, m_bMultiConn).label("客户端是否多连接");
    QX_FIELD(10, m_strDiskSerialNumber).label("磁盘序列号");
    QX_FIELD(11, m_bMonitor).label("是否监控端登录");
    QX_FIELD(12, m_strRealAddress).label("真实ip");
}

bson::StringBuilder& CItsmLoginParam::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_strUserName);
    QX_LOG(m_strMacAddr);
    QX_LOG(m_strRealAddress);
    return out;
}

QX_SCHEMA(CItsmLoginResponse) {
    QX_FIELD(1, m_userInfo).label("用户基本信息");
    QX_FIELD(2, m_managers).label("机构列表");
    QX_FIELD(3, m_vecUserAuthInfo).label("权限列表");
    QX_FIELD(4, m_featurePerm).label("全局开关信息");
    QX_FIELD(5, m_instPerms).label("机构开关信息");
    QX_FIELD(6, m_nPwdOpUserId).label("修改密码的用户Id");
    QX_FIELD(7, m_mapOtherRespInfo).label("其它需要返回的数据");
}

QX_SCHEMA(CItsmUserLoginInfo) {
    QX_FIELD(1, m_nId).label("user id");
    QX_FIELD(2, m_nUserGroup).label("用户角色分类");
    QX_FIELD(3, m_strRealName).label("登录名");
    QX_FIELD(4, m_nActive).label("active");
}

QX_SCHEMA(CItsmLoginLimitInfo) {
    QX_FIELD(1, m_nInstitutionId).label("机构ID");
    QX_FIELD(2, m_nEnabledefaultMac).label("是否启用默认Mac");
    QX_FIELD(3, m_vecMac).label("MAC");
    QX_FIELD(4, m_mCompanyUserType).label("角色类型").mask(0);
    QX_FIELD(5, m_nClientLoginSecurityCode).label("是否启用交易端登录验证码");
}

QX_SCHEMA(CItsmLockConfigInfo) {
    QX_FIELD(1, m_nUserMaxCnt).label("用户最大登录错误次数");
    // Both durations misspell their label alike. That stays.
    QX_FIELD(2, m_nUserLockDur).label("用户自动解锁时常：小时");
    QX_FIELD(3, m_nIpMaxCnt).label("ip最大登录错误次数");
    QX_FIELD(4, m_nIpLockDur).label("ip自动解锁时常：小时");
    QX_FIELD(5, m_strServerTime).label("服务器当前时间");
}

QX_SCHEMA(CItsmLockVerboseInfo) {
    QX_FIELD(1, m_nUserId).label("用户ID");
    QX_FIELD(2, m_strUserName).label("用户名");
    QX_FIELD(3, m_strIp).label("IP");
    QX_FIELD(4, m_strLockTime).label("锁定时间");
    QX_FIELD(5, m_nCount).label("计数");
    QX_FIELD(6, m_eType).label("类型");
    QX_FIELD(7, m_nId).label("Id");
}

QX_SCHEMA(CItsmLockIpMacInfo) {
    QX_FIELD(1, m_strIpMac).label("IPMC");  // The misspelling stays.
    QX_FIELD(2, m_strUnLockTime).label("解锁时间");
}

QX_SCHEMA(CItsmUserWhiteListInfo) {
    QX_FIELD(1, m_nId).label("用户编号");
    QX_FIELD(2, m_strIp).label("IP");
    QX_FIELD(3, m_strLockTime).label("锁定时间");
}

QX_SCHEMA(CItsmUserIpInfo) {
    QX_FIELD(1, m_nId).label("用户Id");
    QX_FIELD(2, m_strIp).label("IP");
}

QX_SCHEMA(CItsmUserMacInfo) {
    QX_FIELD(1, m_nId).label("用户Id");
    QX_FIELD(2, m_strMac).label("Mac");
    QX_FIELD(3, m_strUser).label("用户名");
}

QX_SCHEMA(CItsmUserDiskIdInfo) {
    QX_FIELD(1, m_nId).label("用户Id");
    QX_FIELD(2, m_strDiskId).label("硬盘序列号");
}

}  // namespace qxservice
