#include <qxservice/backoffice/users/managers.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CItsmManagerInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, m_nId);
    QX_FIELD(2, m_strName).label("机构名称");
    QX_FIELD(3, m_eType).label("机构类型");
    QX_FIELD(4, m_strContactPersion).label("联系人");
    QX_FIELD(5, m_strContactAddress).label("联系地址");
    QX_FIELD(6, m_strMobileNumber).label("手机号码");
    QX_FIELD(7, m_strMailAddress).label("电子邮箱");
    QX_FIELD(8, m_nCreatorId).label("创建人ID");
    QX_FIELD(9, m_strCreator).label("创建人");
    QX_FIELD(10, m_strCreateTime).label("创建时间");
    QX_FIELD(11, m_strUpdateTime).label("更新时间");
    QX_FIELD(12, m_strRemark).label("备注");
    QX_FIELD(13, m_nUserId).label("机构用户id");
    QX_FIELD(14, m_strUserName).label("机构用户名");
    QX_FIELD(15, m_strShortName).label("机构简称");
    QX_FIELD(16, m_strTel).label("固定电话");
    QX_FIELD(17, m_eCertificateType).label("证件类型");
    QX_FIELD(18, m_strCertificateNum).label("证件号码");
}

QX_SCHEMA(CItsmDepartmentInfo) {
    QX_FIELD(1, m_nId).label("部门id");
    QX_FIELD(2, m_strName).label("部门名称");
    QX_FIELD(3, m_nParentId).label("上级部门id");
    QX_FIELD(4, m_strParentName).label("上级部门名称");
    QX_FIELD(5, m_nManagerId).label("部门管理人id");
    QX_FIELD(6, m_strManagerName).label("部门管理人");
    QX_FIELD(7, m_strContactPersion).label("联系人");
    QX_FIELD(8, m_strContactAddress).label("联系地址");
    QX_FIELD(9, m_strMobileNumber).label("手机号码");
    QX_FIELD(10, m_strMailAddress).label("电子邮箱");
    QX_FIELD(11, m_nCreatorId).label("创建人ID");
    QX_FIELD(12, m_strCreator).label("创建人");
    QX_FIELD(13, m_strCreateTime).label("创建时间");
    QX_FIELD(14, m_strUpdateTime).label("更新时间");
    QX_FIELD(15, m_strRemark).label("备注");
}

QX_SCHEMA(CItsmManagerAccountAuthInfo) {
    QX_FIELD(1, future).label("期货账号数量");
    QX_FIELD(2, stock).label("股票账号数量");
    QX_FIELD(3, credit).label("信用账号数量");
    QX_FIELD(4, option).label("股票期权账号数量");
    QX_FIELD(5, hgt).label("沪港通账号数量");
    QX_FIELD(6, three).label("新三板账号数量");
    QX_FIELD(7, futureOption).label("期货期权账号数量");
    QX_FIELD(8, gold).label("黄金账号数量");
}

QX_SCHEMA(CItsmManagerUserAuthInfo) {
    QX_FIELD(1, interest).label("独立投顾数量");
    QX_FIELD(2, manager).label("投资经理数量");
    QX_FIELD(3, counselor).label("投资顾问数量");
    QX_FIELD(4, memberOrder).label("接单员数量");
    QX_FIELD(5, trader).label("交易员数量");
    QX_FIELD(6, queriers).label("查询员数量");
    QX_FIELD(7, closers).label("平仓员数量");
    QX_FIELD(8, riskcontroller).label("风控员数量");
    QX_FIELD(9, approvaler).label("审批员数量");
    QX_FIELD(10, opener).label("开户人员数量");
    QX_FIELD(11, accountant).label("财务会计数量");
    QX_FIELD(12, independent_trader).label("独立交易员数量");
    QX_FIELD(13, maintenance).label("运维员数量");
}

QX_SCHEMA(CItsmManagerServerAuthInfo) {
    QX_FIELD(1, orderNum).label("接口单文件方式数量");
    QX_FIELD(2, apiNum).label("api数量");
    QX_FIELD(3, ctpNum).label("透明代理数量");
    QX_FIELD(4, mobileNum).label("手机登录数量");
    QX_FIELD(5, lqIndexNum).label("功能扩展模块数量");
    QX_FIELD(6, wynSocketNum).label("WYN数量SOCKET");
    QX_FIELD(7, wynDBFNum).label("WYN数量DBF");
    QX_FIELD(8, orderSocketNum).label("接口单网络方式数量");
    QX_FIELD(9, miniLzrLoginNum).label("minilzr可登录数量");
    QX_FIELD(10, researchMiniLzrLoginNum).label("投研 minilzr可登录数量");
    QX_FIELD(11, linuxLzrLoginNum).label("linux lzr可登录数量");
}

QX_SCHEMA(CItsmManagerAuthParseInfo) {
    QX_FIELD(1, product).label("产品数量");
    QX_FIELD(2, account).label("账号数量");
    QX_FIELD(3, users).label("用户数量");
    QX_FIELD(4, server).label("外部设置");
    QX_FIELD(5, department).label("产品数量");  // The label says "products", and stays.
}

QX_SCHEMA(CItsmManagerAuthInfo) {
    QX_FIELD(1, m_nId).label("机构ID").mask(0);
    QX_FIELD(2, m_AuthInfo).label("权限信息");
}

QX_SCHEMA(CItsmDepartmentAuthInfo) {
    QX_FIELD(1, m_nId).label("部门ID");
    QX_FIELD(2, m_AuthInfo).label("权限信息");
}

QX_SCHEMA(CItsmSubManagerInfo) {
    QX_FIELD(1, m_nFutureAcc).label("期货账号");
    QX_FIELD(2, m_nStockAcc).label("股票账号");
    QX_FIELD(3, m_nCreditAcc).label("信用账号");
    QX_FIELD(4, m_nStockOptionAcc).label("股票期权账号");
    QX_FIELD(5, m_nFutureOptionAcc).label("期货期权账号");
    QX_FIELD(6, m_nN3BAcc).label("新三板账号");
    QX_FIELD(7, m_nHGTAcc).label("沪港通账号");
    QX_FIELD(8, m_nIndepent).label("独立投顾");
    QX_FIELD(9, m_nAdvisor).label("投资顾问");
    QX_FIELD(10, m_nManager).label("投资经理");
    QX_FIELD(11, m_nQueryer).label("查询员");
    QX_FIELD(12, m_nRCer).label("风控员");
    QX_FIELD(13, m_nCloser).label("平仓员");
    QX_FIELD(14, m_nAccepter).label("接单员");
    QX_FIELD(15, m_nTrader).label("交易员");
    QX_FIELD(16, m_nProduct).label("产品");
    QX_FIELD(17, m_nOrderService).label("接口单");
    QX_FIELD(18, m_nAPI).label("API");
    QX_FIELD(19, m_nCtpServiceNum).label("透明代理数量").mask(0);
    QX_FIELD(20, m_nIndependentTrader).label("独立交易员");
}

QX_SCHEMA(CItsmBaseInfoStatistics) {
    schema.defaultMask(0);
    // The gaps in the numbers are meant: peers know these ids.
    QX_FIELD(1, m_nCurProductNum).label("产品当前数量");
    QX_FIELD(3, m_nCurAccountNum).label("账号当前数量");
    QX_FIELD(5, m_nCurOrderServiceNum).label("接口单当前数量");
    QX_FIELD(7, m_nCurTraderApiNum).label("当前API数量");
    QX_FIELD(9, m_nCurCtpServiceNum).label("当前透明代理数量");
    QX_FIELD(11, m_nCurStkCompanyNum).label("当前证券公司数量");
    QX_FIELD(12, m_nCurFtCompanyNum).label("当前期货公司数量");
    QX_FIELD(13, m_nCurUserNum).label("当前用户数量");
    QX_FIELD(14, m_nAllowSubAccountNum).label("允许最大拆分子账号数目");
    QX_FIELD(15, m_nCurMobileNum).label("当前移动端数量");
    QX_FIELD(17, m_nOnlineUserNum).label("在线用户数量");
    QX_FIELD(18, m_nCurFuncServiceOrderNum).label("函数交易当前用户数量");
    QX_FIELD(20, m_nCurIndexAuthNum).label("策略模型编写当前用户数量");
    QX_FIELD(22, m_nLqUsedNum).label("功能扩展模块使用数量");
    QX_FIELD(24, m_nTriggerNum).label("批量预埋单用户数量");
    QX_FIELD(25, m_nCurT0AuthUserNum).label("T0当前授权用户数量");
}

}  // namespace qxservice
