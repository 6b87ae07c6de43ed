#include <qxservice/backoffice/users/passwords.h>
#include <qxservice/backoffice/users/settings.h>
#include <qxservice/clienttrader/user_info.h>
#include <qxservice/framework/log_text.h>
#include <qxservice/framework/schema.h>
#include <qxservice/riskcontrol/compliance_limits.h>

namespace qxservice {

QX_SCHEMA(CUserInfo) {
    QX_FIELD(1, m_nId);
    QX_FIELD(2, m_strUserName);
    QX_FIELD(3, m_strPassword);
    QX_FIELD(4, m_bActive);
    QX_FIELD(5, m_bSuperUser).label("是否超级用户");
    QX_FIELD(6, m_strLastLogin);
    QX_FIELD(7, m_strDateJoined);
    QX_FIELD(8, m_strEmail);
    QX_FIELD(9, m_strLastName);
    QX_FIELD(10, m_groups).labels({"所属角色", " 投资经理或xx"});  // The leading blank is part of the label.
    QX_FIELD(11, m_workFlows).label("工作流");
    QX_FIELD(12, m_bVerifyOTP).label("是否需要动态密码认证");
    QX_FIELD(13, m_strMobile).label("用户绑定的手机号");
    QX_FIELD(14, m_nOrderServiceNum).label("接口单数目");
    QX_FIELD(15, m_eZqUserType).label("用户类型");
    QX_FIELD(16, m_bCanUseCtp).label("是否能使用Ctp接口");
    QX_FIELD(17, m_nInstitutionId).label("机构ID");
    QX_FIELD(18, m_strInstitutionName).label("机构名称");
    QX_FIELD(19, m_strMdlTradetype).label("用户限制交易类型");
    QX_FIELD(20, m_bUseTlQuote).label("是否能用功能扩展模块");
    QX_FIELD(21, m_bUseWynSocket).label("是否能用WYNSocket方式");
    QX_FIELD(22, m_bUseWynDBF).label("是否能用WYNDBF方式");
    QX_FIELD(23, m_nOrderServiceNumSocket_FQ).label("接口单数目 废弃");
    QX_FIELD(24, m_nPwdOpUserId).label("修改密码的用户Id");
    QX_FIELD(25, m_nDepartmentId).label("部门ID");
    QX_FIELD(26, m_strDepartmentName).label("部门");
    QX_FIELD(27, m_nUploadFtConfig);
    QX_FIELD(28, m_strModifypwdTime).label("密码修改时间");
    QX_FIELD(29, m_nEffectiveDay).label("密码有效时长");
    QX_FIELD(30, m_vecFormerpwdInfos).label("存储密码vector");
    QX_FIELD(31, m_strIDExpireDate).label("身份证到期时间");
    QX_FIELD(32, m_strDueDate).label("用户到期时间");
    QX_FIELD(33, m_strCreateTime).label("创建时间");
    QX_FIELD(34, m_eUserType).label("用户类型");
    QX_FIELD(35, m_nFrameWorkNum).label("功能扩展模块数目");
    QX_FIELD(36, m_nSubscribeL2QuoteNum).label("策略模型可订阅L2行情数量");
}

QX_SCHEMA(CGetUserInfoResp) {
    QX_FIELD(1, m_userInfo).label("用户基本信息");
    QX_FIELD(2, m_products).label("产品");
    QX_FIELD(3, m_nOrderServerNum).label("接口单数目");
    QX_FIELD(4, m_accounts).label("账号");
    QX_FIELD(5, m_whiteAccounts).label("用户白名单账号");
    QX_FIELD(6, m_accountConfig).label("账号配置");
    QX_FIELD(7, m_serverTime).label("服务器当时时间");
    QX_FIELD(8, m_userPermission).label("用户权限");
    QX_FIELD(9, m_nOrderServerNumSocket_FQ).label("接口单数目 废弃");
    QX_FIELD(10, m_accountGroups).label("账号所属账号组");
    QX_FIELD(11, m_strClientAdr).label("客户端地址");
    QX_FIELD(12, m_pythonWhiteList).label("python模块白名单").mask(0);
    QX_FIELD(13, m_pythonBlackList).label("python模块黑名单").mask(0);
    // Number 14 is not in use. Peers know the next two as 15 and 16.
    QX_FIELD(15, m_mMaxActTypeLoginNum).label("某账号类型最大登录账号数量");
    QX_FIELD(16, m_researchInfo).label("用户设置投研相关信息");
}

bson::StringBuilder& CGetUserInfoResp::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_userInfo);
    QX_LOG(m_accounts);
    QX_LOG(m_whiteAccounts);
    return out;
}

QX_SCHEMA(CCreatClientReq) {
    QX_FIELD(1, AccountInfo);
    QX_FIELD(2, Addr);
    QX_FIELD(3, subAccounts);
    QX_FIELD(4, configs);
    QX_FIELD(5, isPassRc);
    QX_FIELD(6, loginReq);
    QX_FIELD(7, flowConfig);
    QX_FIELD(8, eRcMode);
}

bson::StringBuilder& CCreatClientReq::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(AccountInfo);
    return out;
}

QX_SCHEMA(CUserLastLoginInfo) {
    QX_FIELD(1, m_user).label("用户");
    QX_FIELD(2, m_ip).label("IP");
    QX_FIELD(3, m_mac).label("Mac");
    QX_FIELD(4, m_loginTime).label("登录时间");
    QX_FIELD(5, m_offlineTime).label("离线时间");
    QX_FIELD(6, m_onlineTime).label("在线时长");
    QX_FIELD(7, m_reservedMessage).label("预留信息");
    QX_FIELD(8, m_strRmMsgTime).label("预留信息更新时间");
    QX_FIELD(9, m_reservedDetail).label("预留信息详情");
}

bson::StringBuilder& CUserLastLoginInfo::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_user);
    QX_LOG(m_ip);
    QX_LOG(m_mac);
    QX_LOG(m_loginTime);
    QX_LOG(m_offlineTime);
    return out;
}

QX_SCHEMA(CUserStockPool) {
    schema.defaultMask(0);
    QX_FIELD(1, m_nID);
    QX_FIELD(2, m_strName);
    QX_FIELD(3, m_stocks);
}

}  // namespace qxservice
