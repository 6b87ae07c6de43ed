#include <qxservice/backoffice/system/logs.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CItsmSystemLogInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, m_nId).label("编号");
    QX_FIELD(2, m_strMachineInfo).label("机器信息");
    QX_FIELD(3, m_nLevel).label("级别");
    QX_FIELD(4, m_strDateTime).label("时间");
    QX_FIELD(5, m_strContent).label("内容");
}

QX_SCHEMA(CItsmSystemRunLogInfo) {
    QX_FIELD(1, m_nId).label("编号").mask(0);
    QX_FIELD(2, m_service).label("服务");
    QX_FIELD(3, m_content).label("日志内容");
    QX_FIELD(4, m_time).label("日期");
    QX_FIELD(5, m_typeid).label("日志类型");
    QX_FIELD(6, m_logLevel).label("日志等级");
    QX_FIELD(7, m_user).label("用户");
    QX_FIELD(8, m_account).label("账号");
    QX_FIELD(9, m_peerAddr).label("地址");
}

QX_SCHEMA(CItsmLogMgrLogInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, m_nId).label("编号");
    QX_FIELD(2, m_nBuilderId).label("用户ID");
    QX_FIELD(3, m_strBuilderName).label("用户名");
    QX_FIELD(4, m_strBuildTime).label("时间");
    QX_FIELD(5, m_strObjTable).label("数据库表");
    QX_FIELD(6, m_nAction).label("操作类型");
    QX_FIELD(7, m_strIpAddr).label("IP");
    QX_FIELD(8, m_bOutCome).label("登录结果");
    QX_FIELD(9, m_strReason).label("原因");
    QX_FIELD(10, m_strSql).label("SQL");
    QX_FIELD(11, m_nAgent).label("终端类型");
    QX_FIELD(12, m_strMac).label("mac");
    QX_FIELD(13, m_strVersion).label("版本");
    QX_FIELD(14, m_strSessionKey).label("会话Key");
    QX_FIELD(15, m_nInstitutionId).label("机构ID");
    QX_FIELD(16, m_strInstitutionName).label("机构名称");
    QX_FIELD(17, m_strDiskSerialNumber).label("磁盘序列号");
    QX_FIELD(18, m_strServerName).label("服务器主机名");
    QX_FIELD(19, m_strServerIP).label("服务器IP");
    QX_FIELD(20, m_bVirtual).label("是否虚拟机登录").mask(0x7FE);
    QX_FIELD(21, m_strLoginNode).label("登录节点");
}

QX_SCHEMA(CItsmOperationLogInfo) {
    QX_FIELD(1, m_nId).label("id");
    QX_FIELD(2, m_strBuildTime).label("创建时间");
    QX_FIELD(3, m_strIp).label("ip");
    QX_FIELD(4, m_nUserId).label("user id");
    QX_FIELD(5, m_strUser).label("user name");
    QX_FIELD(6, m_strOp).label("操作类型");
    QX_FIELD(7, m_strOpLog).label("操作日志");
    QX_FIELD(8, m_strResult).label("结果");
    QX_FIELD(9, m_nInstitutionId).label("机构");
    QX_FIELD(10, m_operationTag).label("操作标记");
    QX_FIELD(11, m_strOpSql).label("sql语句");
}

QX_SCHEMA(CItsmPFOperationLogInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, m_ePortfolioType).label("投资组合类型");
    QX_FIELD(2, m_strPortfolioName).label("名称：资产单元和日内回转通用");
}

QX_SCHEMA(CItsmReserveMessageInfo) {
    // The second label begins with a blank.
    QX_FIELD(1, m_nId).labels({"id", " 先不关心"});
    QX_FIELD(2, m_strMsg).label("预留字段");
    QX_FIELD(3, m_eType).labels({"类型", "先不填"});
    QX_FIELD(4, m_strTime).label("更新时间");
    QX_FIELD(5, m_strMsgContent).label("预留字段详细信息");
}

QX_SCHEMA(CItsmReserveMessageInfoLog) {
    QX_FIELD(1, m_nUserId).label("用户id");
    QX_FIELD(2, m_eType);
}

}  // namespace qxservice
