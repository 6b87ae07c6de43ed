#include <qxservice/backoffice/system/topology.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CItsmPlatformInfo) {
    QX_FIELD(1, m_nPlatformId).label("平台ID");
    QX_FIELD(2, m_strPlatformName).label("平台名称");
    QX_FIELD(3, m_nBrokerType).label("Broker类型");
    QX_FIELD(4, m_nStatus).label("平台停启用状态");
}

QX_SCHEMA(CItsmPlatformPropContent) {
    QX_FIELD(1, creditable);
    QX_FIELD(2, fast_trading);
    QX_FIELD(3, scale_fund);
    QX_FIELD(4, stock_option);
    QX_FIELD(5, pledge);
    QX_FIELD(6, debt_exchange);
}

QX_SCHEMA(CItsmPlatformProp) { QX_FIELD(1, content); }

QX_SCHEMA(CItsmTopologyNode) {
    schema.defaultMask(0);
    QX_FIELD(1, m_nGroup).label("逻辑节点分组");
    QX_FIELD(2, m_eType).label("类型");
    QX_FIELD(3, m_strName).label("节点名");
    QX_FIELD(4, m_strAddr).label("地址");
    QX_FIELD(5, m_subNodes).label("所有子节点");
    QX_FIELD(6, m_accountSubNodes).label("账号对应子节点");
}

QX_SCHEMA(CItsmTopologyInfo) {
    QX_FIELD(1, m_strServer);
    QX_FIELD(2, m_strClient);
    QX_FIELD(3, m_dDelay).label("延迟");
    QX_FIELD(4, m_strStatus).label("服务状态");
    QX_FIELD(5, m_nTime).label("数据产生时间");
    QX_FIELD(6, m_eNodeType).label("节点类型");
    QX_FIELD(7, m_strAddr).label("节点地址");
    QX_FIELD(8, m_strServerAddr).label("服务地址");
    QX_FIELD(9, m_strClientAddr).label("客户端地址");
    QX_FIELD(10, m_strTag).label("运行参数");
}

QX_SCHEMA(CItsmNodeInfo) {
    QX_FIELD(1, m_nId).label("编号");
    QX_FIELD(2, m_strName).label("节点名称").mask(0);
    QX_FIELD(3, m_strAddress).label("节点IP").mask(0);
    QX_FIELD(4, m_strPort).label("节点端口").mask(0);
    QX_FIELD(5, m_strItsmPort).label("节点管理端口").mask(0);
    QX_FIELD(6, m_strDescription).label("节点描述");
    QX_FIELD(7, m_nStatus).label("节点状态");
}

QX_SCHEMA(CItsmRouteInfo) {
    QX_FIELD(1, m_nId).label("编号");
    QX_FIELD(2, m_strNodeName).label("节点名称").mask(0);
    QX_FIELD(3, m_strUserName).label("用户名").mask(0);
}

QX_SCHEMA(CServiceVersionInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strVersion).label("服务器版本号（交易端服务器）");
    QX_FIELD(2, m_strBuildTime).label("服务器编译时间");
    QX_FIELD(3, m_strServiceTime).label("服务器当前时间");
}

QX_SCHEMA(CItsmAutoResetTimeData) {
    QX_FIELD(1, m_strResetTime).label("自动重启时间").mask(0x6FFE);
    QX_FIELD(2, m_bAutoReset).label("是否启用自动重启").mask(0);
}

QX_SCHEMA(CItsmBackupDBInfo) {
    QX_FIELD(1, m_nId);
    QX_FIELD(2, m_nUserId).label("创建用户Id");
    QX_FIELD(3, m_strUser).label("创建用户");
    QX_FIELD(4, m_strIP).label("创建用户IP");
    QX_FIELD(5, m_strMAC).label("创建用户mac");
    QX_FIELD(6, m_strBackupDBName).label("归档名称");
    QX_FIELD(7, m_eBackupDBType).label("归档粒度");
    QX_FIELD(8, m_strStartDate).label("起始时间");
    QX_FIELD(9, m_strEndDate).label("终止时间");
    QX_FIELD(10, m_eStatus).label("归档状态");
    QX_FIELD(11, m_strCreateTime).label("创建时间");
    QX_FIELD(12, m_strBackupDBPeriod).label("归档时段");
    QX_FIELD(13, m_bEnable).label("是否启用");
    QX_FIELD(14, m_strMACRemark).label("创建用户mac备注");
    QX_FIELD(15, m_strDBAddress).label("数据库地址");
}

QX_SCHEMA(CItsmBackupDBAddress) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strIP).label("ip");
    QX_FIELD(2, m_nPort).label("端口");
}

}  // namespace qxservice
