#include <qxservice/backoffice/accounts/trading_accounts.h>
#include <qxservice/framework/log_text.h>
#include <qxservice/framework/schema.h>
#include <qxservice/riskcontrol/futures_accounts.h>

namespace qxservice {

QX_SCHEMA(CItsmAccountInfo) {
    QX_FIELD(1, m_accountInfo).label("账号基础信息");
    QX_FIELD(2, m_nAdminID).label("所属机构ID");
    QX_FIELD(3, m_strAdmin).label("所属机构");
    QX_FIELD(4, m_nProductId).label("所属产品ID");
    QX_FIELD(5, m_strProductName).label("所属产品名称");
    QX_FIELD(6, m_nCreateUserID).label("创建人ID");
    QX_FIELD(7, m_strCreateUser).label("创建人");
    QX_FIELD(8, m_strCreateTime).label("创建时间");
    QX_FIELD(9, m_bEnable).label("是否启用");
    QX_FIELD(10, m_strPlatformName).label("交易平台");
    QX_FIELD(11, m_nIdcLineID).label("线路ID");
    QX_FIELD(12, m_strIdcLineName).label("线路名称");
    QX_FIELD(13, m_bHasSubAccount).label("是否含有子账号");
    QX_FIELD(14, m_strBusiDepartment).label("营业部");
    QX_FIELD(15, m_strBusiDepartmentMgr).label("营业部联系人");
    QX_FIELD(16, m_nDepartmentId).label("部门ID");
    QX_FIELD(17, m_strDepartmentName).label("部门");
    QX_FIELD(18, m_nUserId).label("关联用户ID");
    QX_FIELD(19, m_strUserName).label("关联用户名称");
    QX_FIELD(20, m_strRemarks).label("备注");
    QX_FIELD(21, m_strDepartmentNum).label("营业部编号");
    QX_FIELD(22, m_bInstantMode).label("是否启用极速交易").mask(0);
    QX_FIELD(23, m_nUserTemplateId).label("关联用户模板ID");
    QX_FIELD(24, m_strOrderAccount).label("订单账号").mask(0x1007FE);
    QX_FIELD(25, m_strOrderPassword).label("订单密码").mask(0);
    QX_FIELD(26, m_nAlgoPermTempId).label("算法权限模板ID");
    QX_FIELD(27, m_strAlgoPermTempName).label("算法权限模板名");
    QX_FIELD(28, m_nFeeTempeId).label("手续费模板ID");
}

bson::StringBuilder& CItsmAccountInfo::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_nAlgoPermTempId);
    QX_LOG(m_nFeeTempeId);
    return out;
}

QX_SCHEMA(CItsmAccountsDetailResp) { QX_FIELD(1, m_accountDetails).label("所有账号数据"); }

QX_SCHEMA(CItsmAccountDetailExportData) {
    QX_FIELD(1, m_dEBalance).label("动态权益");
    QX_FIELD(2, m_dAvailCap).label("可用资金");
    QX_FIELD(3, m_dOccupyMargin).label("当前保证金");
    QX_FIELD(4, m_dIOGold).label("出入金净值");
    QX_FIELD(5, m_dPositionProfit).label("持仓盈亏");
    QX_FIELD(6, m_dMortgage).label("上次质押金额");
    QX_FIELD(7, m_dCloseProfit).label("平仓盈亏");
    QX_FIELD(8, m_dBBalance).label("期初权益");
    QX_FIELD(9, m_dCommission).label("手续费");
    QX_FIELD(10, m_strDate).label("开始日期");
    QX_FIELD(11, m_priKey_tag).label("数据索引");
    QX_FIELD(12, m_dRisk).label("风险度");
    QX_FIELD(13, m_dClientBalance);
    QX_FIELD(14, m_dDeposit).label("入金");
    QX_FIELD(15, m_dWithdraw).label("出金");
}

QX_SCHEMA(CItsmNotifyAccountInfo) {
    QX_FIELD(1, m_pAccount);
    QX_FIELD(2, m_pFtConfigAccount);
    QX_FIELD(3, m_pDetail);
    QX_FIELD(4, m_pAccountBW);
    QX_FIELD(5, m_accountSetRates);
    QX_FIELD(6, m_nMainAccountId);
    QX_FIELD(7, m_nSubAccountId);
    QX_FIELD(8, m_nInstitutionId);
}

QX_SCHEMA(CAccountPlatformChangeInfo) {
    schema.defaultMask(0x7FFE);
    QX_FIELD(1, m_accounts);
    QX_FIELD(2, m_fromPlatformId);
    QX_FIELD(3, m_toPlatformId);
    QX_FIELD(4, m_bCancelCmd);
    QX_FIELD(5, m_fromBrokerId);
    QX_FIELD(6, m_toBrokerId);
}

QX_SCHEMA(CAccountAlgoRange) {
    QX_FIELD(1, m_accountInfo).label("账号基础信息");
    QX_FIELD(2, m_mTradeAlgoRange).label("智能算法设置").mask(0x67FE);
    QX_FIELD(3, m_nUseAlgoTrade).label("允许使用算法交易");
    QX_FIELD(4, m_nUseModleTrade).label("允许使用模型交易");
    QX_FIELD(5, m_nUseBjMarketTrade).label("允许使用北交所交易");
    QX_FIELD(6, m_nInputDeal).label("允许录入成交");
    QX_FIELD(7, m_nUseStkOptionFileTrade).label("允许股票期权文件单交易");
    QX_FIELD(8, m_nUseStkOptionCSVTrade).label("允许股票期权csv预埋单交易");
    QX_FIELD(9, m_nUseStkOptionDBFTrade).label("允许股票期权批量预埋单交易");
    QX_FIELD(10, m_nUseQuantPlatform).label("允许使用量化平台");
}

bson::StringBuilder& CAccountAlgoRange::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_accountInfo);
    QX_LOG(m_mTradeAlgoRange);
    QX_LOG(m_nUseAlgoTrade);
    QX_LOG(m_nUseModleTrade);
    QX_LOG(m_nUseBjMarketTrade);
    QX_LOG(m_nInputDeal);
    QX_LOG(m_nUseStkOptionFileTrade);
    QX_LOG(m_nUseStkOptionCSVTrade);
    QX_LOG(m_nUseStkOptionDBFTrade);
    QX_LOG(m_nUseQuantPlatform);
    return out;
}

QX_SCHEMA(CItsmAlgoPermTemplate) {
    QX_FIELD(1, m_nId).label("编号");
    QX_FIELD(2, m_strName).label("名称");
    QX_FIELD(3, m_mTradeAlgoRange).label("算法权限").mask(0x67FE);
    QX_FIELD(4, m_nUseModleTrade).label("允许使用模型交易");
    QX_FIELD(5, m_strCreator).label("创建人");
    QX_FIELD(6, m_strCreateTime).label("创建时间");
    QX_FIELD(7, m_strUpdater).label("更新人");
    QX_FIELD(8, m_strUpdateTime).label("更新时间");
    QX_FIELD(9, m_strDescription).label("模板描述");
    QX_FIELD(10, m_bDefault).label("默认模板");
}

bson::StringBuilder& CItsmAlgoPermTemplate::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_mTradeAlgoRange);
    QX_LOG(m_nUseModleTrade);
    return out;
}

QX_SCHEMA(CItsmAccountWhiteListConf) {
    QX_FIELD(1, m_bUseFutureWhiteList).label("期货");
    QX_FIELD(2, m_bUseStockWhiteList).label("股票");
    QX_FIELD(3, m_bUseCreditWhiteList).label("信用");
    QX_FIELD(4, m_bUseStockOptWhiteList).label("股票期权");
    QX_FIELD(5, m_bUseSGTWhiteList).label("深港通");
    QX_FIELD(6, m_bUseHGTWhiteList).label("沪港通");
    QX_FIELD(7, m_bUseSwapWhiteList).label("收益互换");
    QX_FIELD(8, m_bUseAbroadWhiteList).label("外盘期货");
    QX_FIELD(9, m_bUseNeeqWhiteList).label("全国股转");
    QX_FIELD(10, m_bUsePbFullWhiteList).label("全业务");
}

bson::StringBuilder& CItsmAccountWhiteListConf::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_bUseFutureWhiteList);
    QX_LOG(m_bUseStockWhiteList);
    QX_LOG(m_bUseCreditWhiteList);
    QX_LOG(m_bUseStockOptWhiteList);
    QX_LOG(m_bUseSGTWhiteList);
    QX_LOG(m_bUseHGTWhiteList);
    QX_LOG(m_bUseSwapWhiteList);
    QX_LOG(m_bUseAbroadWhiteList);
    QX_LOG(m_bUseNeeqWhiteList);
    QX_LOG(m_bUsePbFullWhiteList);
    return out;
}

QX_SCHEMA(CItsmAccountOrderType) {
    QX_FIELD(1, m_strType).label("委托方式");
    QX_FIELD(2, m_accounts).label("账号列表").mask(0x67FE);
    QX_FIELD(3, m_strRemark).label("备注");
    QX_FIELD(4, m_strCreator).label("创建人");
    QX_FIELD(5, m_strCreateTime).label("创建时间");
    QX_FIELD(6, m_strUpdater).label("更新人");
    QX_FIELD(7, m_strUpdateTime).label("更新时间");
}

bson::StringBuilder& CItsmAccountOrderType::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_strType);
    QX_LOG(m_accounts);
    QX_LOG(m_strRemark);
    return out;
}

}  // namespace qxservice
