#include <qxservice/framework/log_text.h>
#include <qxservice/framework/schema.h>
#include <qxservice/monitor/requests.h>

namespace qxservice {

QX_SCHEMA(CMonitorQueryDataReq) {
    QX_FIELD(1, metaType).label("IData类型ID");
    QX_FIELD(2, key).label("主键，用于排重");
    QX_FIELD(3, m_startDate).label("起始日期");
    QX_FIELD(4, m_endDate).label("终止日期");
    QX_FIELD(5, m_strTag).label("附加信息");
}

QX_SCHEMA(CMonitorOperateDataReq) {
    schema.defaultMask(0);
    QX_FIELD(1, metaType).label("meta");
    QX_FIELD(2, m_op).label("操作").tagA(3);
    QX_FIELD(3, m_datas).label("数据本身");
    QX_FIELD(4, m_strTag).label("备注");
}

bson::StringBuilder& CMonitorOperateDataReq::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(metaType);
    QX_LOG(m_op);
    QX_LOG(m_strTag);
    return out;
}

QX_SCHEMA(CSystemStartLogsInfo) {
    QX_FIELD(1, m_strIPAddress).label("ip");
    QX_FIELD(2, m_strTime).label("记录时间");
    QX_FIELD(3, m_strHostName).label("主机名");
    QX_FIELD(4, m_strProcessDesc).label("进程描述");
    QX_FIELD(5, m_strLogLevel).label("日志级别");
    QX_FIELD(6, m_strLogContent).label("日志内容");
    QX_FIELD(7, m_nId).label("编号").mask(0);
}

QX_SCHEMA(CSystemRunLogsInfo) {
    QX_FIELD(1, m_strIPAddress).label("ip");
    QX_FIELD(2, m_strTime).label("时间");
    QX_FIELD(3, m_strHostName).label("主机名");
    QX_FIELD(4, m_strService).label("服务模块");
    QX_FIELD(5, m_strProcessDesc).label("进程描述");
    QX_FIELD(6, m_strLogTypeid).label("日志类型");
    QX_FIELD(7, m_strLogLevel).label("日志级别");
    QX_FIELD(8, m_strLogContent).label("日志内容");
    QX_FIELD(9, m_nId).label("编号").mask(0);
}

QX_SCHEMA(CTerminalLoginInfo) {
    QX_FIELD(1, m_strUser).label("用户名");
    QX_FIELD(2, m_strIPAddress).label("ip");
    QX_FIELD(3, m_strTime).label("执行时间");
    QX_FIELD(4, m_strHostName).label("主机名");
    QX_FIELD(5, m_nAction).label("动作");
    QX_FIELD(6, m_nAgent).label("终端类型");
    QX_FIELD(7, m_strVersion).label("终端版本");
    QX_FIELD(8, m_strSourceAdress).label("来源地址");
    QX_FIELD(9, m_strMac).label("mac地址");
    QX_FIELD(10, m_strDiskSerialNumber).label("磁盘序列号");
    QX_FIELD(11, m_strResult).label("执行结果");
    QX_FIELD(12, m_strReason).label("失败原因");
    QX_FIELD(13, m_nId).label("编号").mask(0);
}

}  // namespace qxservice
