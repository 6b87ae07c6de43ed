#include <qxservice/backoffice/system/messaging.h>
#include <qxservice/framework/log_text.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CItsmSmtpSettingInfo) {
    QX_FIELD(1, m_nId).label("Id");
    QX_FIELD(2, m_strIp).label("IP");
    QX_FIELD(3, m_nPort).label("Port");
    QX_FIELD(4, m_strEmail).label("Email");
    QX_FIELD(5, m_strPwd).label("password");
}

QX_SCHEMA(CItsmReceiverItemInfo) {
    QX_FIELD(1, m_nId).label("Id");
    QX_FIELD(2, m_nSmtpSettingId).label("smtp设置信息Id");
    QX_FIELD(3, m_strReceiver).label("receiver");
    QX_FIELD(4, m_strEmail).label("Email");
}

QX_SCHEMA(CItsmEmailReceiverInfo) {
    QX_FIELD(1, m_nId).label("Id");
    QX_FIELD(2, m_sysReceiver).label("系统异常收件人信息");
    QX_FIELD(3, m_traderReceiver).label("异常交易收件人信息");
}

QX_SCHEMA(CItsmUserRCEmailInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, m_nId).label("用户id");
    QX_FIELD(2, m_strUserName).label("用户名");
    QX_FIELD(3, m_strRoleName).label("角色类别");
    QX_FIELD(4, m_strInstitutionName).label("所属机构");
    QX_FIELD(5, m_strMailAddress).label("邮件地址");
    QX_FIELD(6, m_strDepartmentName).label("部门").mask(0x7FE);
    QX_FIELD(7, m_nInstitutionId).label("所属机构ID").mask(0x7FE);
    QX_FIELD(8, m_nDepartmentId).label("部门ID").mask(0x7FE);
}

QX_SCHEMA(CItsmRCEmailSettingContentInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, m_bRCNetValueMonitor).label("净值监控信息");
    QX_FIELD(2, m_bRCInvestMonitor).label("投资监控信息");
    QX_FIELD(3, m_bRCMsgDetailMonitor).label("交易风控触发明细");
    QX_FIELD(4, m_bRCStaticMonitor).label("静态风险监控明细");
    QX_FIELD(5, m_bSysQouter).label("行情异常");
    QX_FIELD(6, m_bSysProcess).label("服务器的进程状态");
    QX_FIELD(7, m_bSysCPU).label("CPU状态");
    QX_FIELD(8, m_bSysMem).label("内存状态");
    QX_FIELD(9, m_bSysNet).label("网络状态");
    QX_FIELD(10, m_bSysDisk).label("磁盘状态");
}

QX_SCHEMA(CStationMessage) {
    QX_FIELD(1, m_nSenderId).label("发送者id").mask(0xFFE);
    QX_FIELD(2, m_strSenderName).label("发送者");
    QX_FIELD(3, m_strSendDate).label("发送日期");
    QX_FIELD(4, m_strSendTime).label("发送时间");
    QX_FIELD(5, m_strEndDate).label("结束日期");
    QX_FIELD(6, m_strEndTime).label("结束时间");
    QX_FIELD(7, m_receivers).label("接收用户").mask(0xFFE);
    QX_FIELD(8, m_strMsgTitle).label("标题");
    QX_FIELD(9, m_strMsgContent).label("内容");
    QX_FIELD(10, m_strIPAddress).label("ip地址");
    QX_FIELD(11, m_strMACAddress).label("mac地址");
}

QX_SCHEMA(CStationRemindMessage) {
    schema.defaultMask(0xFFE);
    QX_FIELD(1, m_eCondition).label("提醒条件");
    QX_FIELD(2, m_roleTypes).label("提醒用户类型");
    QX_FIELD(3, m_strMsgTitle).label("消息标题");
    QX_FIELD(4, m_strMsgContent).label("消息内容");
}

QX_SCHEMA(CUserFeedBack) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strRecTime).label("接收时间");
    QX_FIELD(2, m_strUserName).label("用户名");
    QX_FIELD(3, m_strContent).label("用户反馈内容");
    QX_FIELD(4, m_strImage).label("用户截图");
    QX_FIELD(5, m_strPhoneNum).label("手机号码");
    QX_FIELD(6, m_strQQ).label("QQ号码");
    QX_FIELD(7, m_strEmail).label("邮箱");
}

QX_SCHEMA(CManagerInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strManagerName).label("经理名");
    QX_FIELD(2, m_strPhoneNum).label("电话号码");
    QX_FIELD(3, m_strMoPhoneNum).label("手机号码");
    QX_FIELD(4, m_strQQ).label("QQ号码");
    QX_FIELD(5, m_strEmail).label("邮箱");
    QX_FIELD(6, m_strPublicName).label("公示名称");
    // These two labels say "formula" where the one above says "published". Both stay as they are.
    QX_FIELD(7, m_bPublicType).label("公式显示模式");
    QX_FIELD(8, m_strPublicText).label("公式显示内容");
}

QX_SCHEMA(CItsmUserImportExportContent) {
    QX_FIELD(1, m_nId).label("编号");
    QX_FIELD(2, m_nCategoryid).label("分类id");
    QX_FIELD(3, m_eType).label("类型");
    QX_FIELD(4, m_nStatus).label("状态").mask(0);
    QX_FIELD(5, m_strContent).label("内容").mask(0);
    QX_FIELD(6, m_strCategoryName).label("名称").mask(0);
}

QX_SCHEMA(CItsmUserImportExportInfo) {
    QX_FIELD(1, m_nId).label("编号");
    QX_FIELD(2, m_nImportExport).label("导入导出").mask(0);
    QX_FIELD(3, m_strUser).label("最后修改人").mask(0);
    QX_FIELD(4, m_bUse).label("是否启用").mask(0);
    QX_FIELD(5, m_strFilePath).label("路径").mask(0);
    QX_FIELD(6, m_strOperateTime).label("操作时间").mask(0);
    QX_FIELD(7, m_nOperateStatus).label("操作状态");
    QX_FIELD(8, m_bAuto).label("自动导入导出");
    QX_FIELD(9, m_nAutoSecond).label("自动导入导出时间");
    QX_FIELD(10, m_bTimer).label("定时导入导出");
    QX_FIELD(11, m_strTimerTime).label("定时导入导出时间");
    QX_FIELD(12, m_vContent).label("存储数据");
}

QX_SCHEMA(CItsmQueryDataReq) {
    QX_FIELD(1, metaType).label("IData类型ID");
    QX_FIELD(2, key).label("主键，用于排重");
    QX_FIELD(3, account).label("账号信息");
    QX_FIELD(4, m_startDate).label("起始日期");
    QX_FIELD(5, m_endDate).label("终止日期");
    QX_FIELD(6, m_strTag).label("附加信息");
    QX_FIELD(7, m_pageNum).label("分页查询页码");
    QX_FIELD(8, m_nOnePageNum).label("单页显示数据条数");
    QX_FIELD(9, m_nodeName).label("分布式节点名称");
    QX_FIELD(10, m_startLimit).label("起始限制");
    QX_FIELD(11, m_nCount).label("条数");
    QX_FIELD(12, m_datas).label("高级查询条件").mask(0);
}

bson::StringBuilder& CItsmQueryDataReq::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(metaType);
    QX_LOG(key);
    QX_LOG(account);
    QX_LOG(m_startDate);
    QX_LOG(m_endDate);
    return out;
}

QX_SCHEMA(CAdvancedQueryData) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strFieldName).label("列名");
    QX_FIELD(2, m_strKey).label("关键字");
    QX_FIELD(3, m_eCondition).label("条件");
    QX_FIELD(4, m_vDatas);
}

bson::StringBuilder& CAdvancedQueryData::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_strFieldName);
    QX_LOG(m_strKey);
    QX_LOG(m_eCondition);
    return out;
}

QX_SCHEMA(CItsmBsonData) { QX_FIELD(1, m_data).mask(0); }

}  // namespace qxservice
