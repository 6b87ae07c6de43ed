#include <qxservice/clientservice/risk_warnings.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CRiskControlRecord) {
    schema.defaultMask(0x7FFE);
    QX_FIELD(1, m_strActKey).label("账号key");
    QX_FIELD(2, m_strRiskRange).label("风控范围");
    QX_FIELD(3, m_strRiskType).label("风控类型");
    QX_FIELD(4, m_strRiskName).label("风控名称");
    QX_FIELD(5, m_strRiskExplain).label("风控说明");
    QX_FIELD(6, m_strRiskLog).label("风控详情");
    QX_FIELD(7, m_strLocalInfo).label("站点");
    QX_FIELD(8, m_strTime).label("时间");
    QX_FIELD(9, m_strReportType).label("报警类型");
    QX_FIELD(10, m_nId).label("序列号");
    QX_FIELD(11, m_strUserName).label("用户名");
}

QX_SCHEMA(CRCGroupRecord) {
    schema.defaultMask(0x7FFE);
    QX_FIELD(1, m_account).label("账号");
    QX_FIELD(2, m_nId).label("序列号");
    QX_FIELD(3, m_strDate).label("日期");
    QX_FIELD(4, m_strTime).label("时间");
    QX_FIELD(5, m_nRiskType).label("风控类型");
    QX_FIELD(6, m_strRiskLog).label("违规详情");
}

QX_SCHEMA(CFundRiskWarningInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, m_nId);
    QX_FIELD(2, m_strExchangeID).label("市场").mask(0x7FFE);
    QX_FIELD(3, m_strInstrumentID).label("代码").mask(0x7FFE);
    QX_FIELD(4, m_lUpdateTime).label("更新时间").mask(0x7FFE);
    QX_FIELD(5, m_strUpdater).label("更新人").mask(0x7FFE);
    QX_FIELD(6, m_nStatus).label("状态").mask(0x7FFE);
    QX_FIELD(7, m_strRemark).label("备注").mask(0x6FFE);
    QX_FIELD(8, m_strMsg).label("提示信息");
    QX_FIELD(9, m_bRemindOnce).label("首次确认后不再提示");
    QX_FIELD(10, m_eRiskSource).label("风险提示来源");
    QX_FIELD(11, m_strSourceName).label("风险提示来源名称").mask(0x6FFE);
    QX_FIELD(12, m_eRiskCategory).label("风险提示代码类别");
    QX_FIELD(13, m_nCategoryId).label("代码分类编号");
    QX_FIELD(14, m_vecCategoryCodeKey).label("市场+代码");
    QX_FIELD(15, m_bEncryption).label("提示信息和备注是否加密");
    QX_FIELD(16, m_strCategoryName).label("分类名称");
    QX_FIELD(17, m_eDisplayMode).label("展示方式");
    QX_FIELD(18, m_strDisclaimer).label("免责声明");
    QX_FIELD(19, m_dEntrustDeviatePrice).label("委托价与最新参考价偏离值");
    QX_FIELD(20, m_dPriceFluctuations).label("价格涨跌绝对值达到或超最小报价单位");
}

QX_SCHEMA(CTradeRiskWarningRecord) {
    schema.defaultMask(0x7FFE);
    QX_FIELD(1, m_nId).mask(0);
    QX_FIELD(2, m_strUserName).label("用户名称");
    QX_FIELD(3, m_strCode).label("风险提示代码");
    QX_FIELD(4, m_strClientVersion).label("客户端版本");
    QX_FIELD(5, m_strMacAddress).label("客户端mac地址");
    QX_FIELD(6, m_strIPAddress).label("客户端IP地址");
    QX_FIELD(7, m_nTime).label("提示时间");
    QX_FIELD(8, m_bRemindAgain).label("是否再提示");
    QX_FIELD(9, m_bConfirmed).label("是否确认");
    QX_FIELD(10, m_strMsg).label("提示信息");
}

QX_SCHEMA(CStockHolderAuth) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strHolderCode).label("股东权限代码").mask(0x1007FE);
    QX_FIELD(2, m_strHolderName).label("股东权限名称").mask(0x1007FE);
    QX_FIELD(3, m_strUpdateTime).label("更新时间");
    QX_FIELD(4, m_strUpdater).label("更新人");
    QX_FIELD(5, m_strContent).label("提示内容").mask(0x1007FE);
    QX_FIELD(6, m_strRemark).label("备注");
    QX_FIELD(7, m_strHintFrequency).label("提示频率（dd-HH-mm）");
    QX_FIELD(8, m_vecAccountKeys).label("关联账号");
    QX_FIELD(9, m_nAuthType).label("股东权限类型");
}

QX_SCHEMA(CLoginRiskHintRecord) {
    schema.defaultMask(0x1007FE);
    QX_FIELD(1, m_nId).label("id");
    QX_FIELD(2, m_strUserName).label("用户名").mask(0);
    QX_FIELD(3, m_nUserRoleType).label("角色类型");
    QX_FIELD(4, m_strVersion).label("客户端版本");
    QX_FIELD(5, m_strMac).label("MAC地址");
    QX_FIELD(6, m_strIp).label("IP地址");
    QX_FIELD(7, m_strHintTime).label("提示时间");
    QX_FIELD(8, m_strHolderCode).label("股东权限代码");
}

QX_SCHEMA(CFundRiskStockInfo) {
    QX_FIELD(1, m_strStockCode).label("证券代码");
    QX_FIELD(2, m_strStockName).label("证券名称");
    // Fields 3 and 4 repeat the labels of 1 and 2, "security code" and "security name". That is kept.
    QX_FIELD(3, m_strExchangeType).label("证券代码");
    QX_FIELD(4, m_strKeyMonitorStockType).label("证券名称");
    QX_FIELD(5, m_strMonitorStartDate).label("监控起始日期");
    QX_FIELD(6, m_strMonitorEndDate).label("监控终止日期");
}

}  // namespace qxservice
