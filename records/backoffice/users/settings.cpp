#include <qxservice/backoffice/users/feature_permissions.h>
#include <qxservice/backoffice/users/login.h>
#include <qxservice/backoffice/users/settings.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CItsmMobileDeviceInfo) {
    QX_FIELD(1, type).label("mobile type");
    QX_FIELD(2, uid).label("IMEI");
}

QX_SCHEMA(CItsmMobileSettingInfo) {
    // Both labels are those of CItsmMobileDeviceInfo. They do not fit, and stay.
    QX_FIELD(1, mobileDevice).label("mobile type");
    QX_FIELD(2, is_login).label("IMEI");
}

QX_SCHEMA(CItsmUserSettingAuthInfo) {
    QX_FIELD(1, m_nId).label("部门/机构ID");
    QX_FIELD(2, m_nOrderNumAvail).label("server接口单文件方式可用");
    QX_FIELD(3, m_nExtraOrderNumAvail).label("部门/机构接口单文件方式可用");
    QX_FIELD(4, m_nApiAvail).label("程序化交易接口可用量");
    QX_FIELD(5, m_nExtraApiAvail).label("部门/机构程序化交易接口可用量");
    QX_FIELD(6, m_nProxyAvail).label("透明代理权限可用量");
    QX_FIELD(7, m_nExtraProxyAvail).label("部门/机构透明代理权限可用量");
    QX_FIELD(8, m_nMobileAvail).label("手机登录可用量");
    QX_FIELD(9, m_nExtraMobileAvail).label("部门/机构手机登录可用量");
    QX_FIELD(10, m_nLqAvail).label("功能扩展模块可用量");
    QX_FIELD(11, m_nExtraLqAvail).label("部门/机构功能扩展模块可用量");
    QX_FIELD(12, m_nWynSocketAvail).label("WYNsocket方式可用量");
    QX_FIELD(13, m_nExtraWynSocketAvail).label("部门/机构WYNsocket方式可用量");
    QX_FIELD(14, m_nWynDBFAvail).label("WYNDBF方式可用量");
    QX_FIELD(15, m_nExtraWynDBFAvail).label("部门/机构WYNDBF方式可用量");
    QX_FIELD(16, m_nOrderSocketNumAvail).label("接口单网络方式可用量");
    QX_FIELD(17, m_nExtraOrderSocketNumAvail).label("部门/机构接口单网络方式可用量");
    QX_FIELD(18, m_nFuncserviceOrderNumAvail).label("交易函数下单交易可用量");
    QX_FIELD(19, m_nExtraFuncserviceOrderNumAvail).label("部门/机构交易函数下单交易可用量");
    QX_FIELD(20, m_nModelUserNumAvail).label("模型编辑器可用量");
    QX_FIELD(21, m_nExtraModelUserNumAvail).label("部门/机构模型编辑器可用量");
    QX_FIELD(22, m_nLoginMiniLzrNumAvail).label("minilzr登录可用量");
    QX_FIELD(23, m_nExtraLoginMiniLzrNumAvail);
    QX_FIELD(24, m_nLoginResearchMiniLzrNumAvail).label("投研 minilzr登录可用量");
    QX_FIELD(25, m_nExtraLoginResearchMiniLzrNumAvail).label("投研 部门/机构minilzr登录可用量");
    QX_FIELD(26, m_nLoginLinuxLzrNumAvail).label("linux lzr登录可用量");
    QX_FIELD(27, m_nExtraLoginLinuxLzrNumAvail);
}

QX_SCHEMA(CItsmUserSettingResearchInfo) {
    schema.defaultMask(0x2);
    QX_FIELD(1, m_mMapInt2Int).label("int-int类型授权");
    QX_FIELD(2, m_mMapInt2String).label("int-string类型授权");
    QX_FIELD(3, m_mMapString2Int).label("string-int类型授权");
    QX_FIELD(4, m_mMapString2String).label("string-string类型授权");
}

QX_SCHEMA(CItsmUserSettingInfo) {
    QX_FIELD(1, m_nId).label("用户ID");
    QX_FIELD(2, m_strUser).label("用户名");
    QX_FIELD(3, m_strEmail).label("Email");
    QX_FIELD(4, m_nInstitutionId).label("所属机构ID");
    QX_FIELD(5, m_nRoleId).label("角色类别ID");
    QX_FIELD(6, m_strMobile).label("手机号码");
    QX_FIELD(7, m_nMobileEnable).label("手机可登录");
    QX_FIELD(8, m_nOTPVerify).label("OTP校验");
    QX_FIELD(9, m_nOrderNum).label("接口单文件方式数量");
    QX_FIELD(10, m_nOrderNumAvailable).label("接口单文件方式可用量");
    QX_FIELD(11, m_nOnlineNum).label("同时在线数量");
    QX_FIELD(12, m_nMacBind).label("Mac绑定");
    QX_FIELD(13, m_vecMac).label("MAC");
    QX_FIELD(14, m_nIpBind).label("IP绑定");
    QX_FIELD(15, m_vecIp).label("IP");
    QX_FIELD(16, m_nProgramApi).label("程序化交易接口登录和查询权限");
    QX_FIELD(17, m_nApiAvailable).label("程序化交易接口可用量");
    QX_FIELD(18, m_nProxy).label("透明代理权限");
    QX_FIELD(19, m_nProxyAvailable).label("透明代理权限可用量");
    QX_FIELD(20, m_nMobileAvailable).label("手机登录可用量");
    QX_FIELD(21, m_mobileSetting).label("手机绑定信息");
    QX_FIELD(22, m_nIsTradingApi).label("程序化交易接口交易权限");
    QX_FIELD(23, m_featurePerm).label("用户设置permission信息");
    QX_FIELD(24, m_nTradeLinkageQuote).label("功能扩展模块");
    QX_FIELD(25, m_nTradeWynSocket).label("WYNsocket方式");
    QX_FIELD(26, m_nTradeWynDBF).label("WYNDBF方式");
    QX_FIELD(27, m_nLqAvail).label("功能扩展模块可用量");
    QX_FIELD(28, m_nWynSocketAvail).label("WYN可用量");
    QX_FIELD(29, m_nWynDBFAvail).label("WYN可用量");  // The same label as the row above.
    QX_FIELD(30, m_nOrderSocketNum).label("接口单网络方式数量");
    QX_FIELD(31, m_nOrderSocketNumAvail).label("接口单网络方式可用量");
    QX_FIELD(32, m_nDepartmentId).label("部门ID");
    QX_FIELD(33, m_authInfo).label("授权相关信息");
    QX_FIELD(34, m_strRealName).label("真实姓名");
    QX_FIELD(35, m_strIDNum).label("身份证号");
    QX_FIELD(36, m_nFuncserviceOrderNumAvail).label("交易函数下单交易可用量");
    QX_FIELD(37, m_nModelUserNumAvail).label("模型编辑器可用量");
    QX_FIELD(38, m_nFuncServiceOrder).label("函数交易");
    QX_FIELD(39, m_nIndexAuth).label("模型编辑器").mask(0x2);
    QX_FIELD(40, m_strIDExpireDate).label("身份证到期时间");
    QX_FIELD(41, m_strDueDate).label("用户到期时间");
    QX_FIELD(42, m_nUseLevel2).label("使用level2行情");
    QX_FIELD(43, m_strLevel2ExpireDate).label("level2到期时间");
    QX_FIELD(44, m_nPermTempId).label("用户权限模板ID");
    QX_FIELD(45, m_strPermTempName).label("用户权限模板名称");
    QX_FIELD(46, m_vUpdateInfo).label("增量更新信息");
    QX_FIELD(47, m_strRemarks).label("备注");
    QX_FIELD(48, m_eUserType).label("用户类型");
    QX_FIELD(49, m_strDepartmentNum).label("营业部编号");
    QX_FIELD(50, m_nLoginMiniLzrNum).label("minilzr登录数量");
    QX_FIELD(51, m_nLoginMiniLzrNumAvail).label("minilzr登录可用量");
    QX_FIELD(52, m_nCheckAllowCppSDK).label("是否允许使用C++ SDK接入");
    QX_FIELD(53, m_nCppMacBind).label("C++ SDK Mac绑定");
    QX_FIELD(54, m_strCppMac).label("C++ SDK MAC");
    QX_FIELD(55, m_eIDType).label("证件类型");
    QX_FIELD(56, m_nMacOnlyWarning).label("Mac绑定只警告不禁止");
    QX_FIELD(57, m_nSubscribeL2QuoteNum).label("策略模型可订阅L2行情数量");
    QX_FIELD(58, m_nBrokerWhiteList).label("启用经纪公司白名单");
    QX_FIELD(59, m_setBrokerWhiteList).label("经纪公司白名单");
    QX_FIELD(60, m_mMaxActTypeLoginNum).label("某账号类型最大登录账号数量");
    QX_FIELD(61, m_mMaxBrokerActLoginNum).label("某经纪公司最大登录账号数量");
    QX_FIELD(62, m_researchInfo).label("用户设置投研相关信息");
    QX_FIELD(63, m_nLoginResearchMiniLzrNum).label("投研minilzr登录数量");
    QX_FIELD(64, m_nLoginResearchMiniLzrNumAvail).label("投研minilzr登录可用量");
    QX_FIELD(65, m_nLoginLinuxLzrNum).label("linux版lzr登录数量");
    QX_FIELD(66, m_nLoginLinuxLzrNumAvail).label("linux版lzr登录可用量");
}

}  // namespace qxservice
