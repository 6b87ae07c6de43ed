#include <qxservice/framework/schema.h>
#include <qxservice/monitor/configs.h>

namespace qxservice {

QX_SCHEMA(CMonitorHardwareConfigItem) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strName).labels({"网卡名称", "磁盘挂载点"});
    QX_FIELD(2, m_strCreateTime).label("创建时间");
    QX_FIELD(3, m_nMonitorStatus).label("监控状态");
    QX_FIELD(4, m_dLimit).label("阈值");
    QX_FIELD(5, m_dUpLimit).label("网卡上传阈值");
    QX_FIELD(6, m_dDownLimit).label("网卡下载阈值");
}

QX_SCHEMA(CMonitorHardwareConfig) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strIP).label("主机IP");
    QX_FIELD(2, m_strName).label("主机名称");
    QX_FIELD(3, m_strCreateTime).label("创建时间");
    QX_FIELD(4, m_cpuConfig).label("cpu配置");
    QX_FIELD(5, m_memConfig).label("内存配置");
    QX_FIELD(6, m_netConfig).label("网卡配置");
    QX_FIELD(7, m_diskConfig).label("磁盘配置");
    QX_FIELD(8, m_mysqlConfig).label("mysql配置");
    QX_FIELD(9, m_redisConfig).label("redis配置");
}

QX_SCHEMA(CMonitorQuoteInfo) {
    QX_FIELD(1, m_strUserName).label("用户名称");
    QX_FIELD(2, m_strQuoteAddress).label("行情地址");
    QX_FIELD(3, m_strQuoteName).label("行情名称");
    QX_FIELD(4, m_strMarket).label("行情市场");
    QX_FIELD(5, m_strTradingDay).label("交易日");
    QX_FIELD(6, m_nStockList).label("合约数量");
    QX_FIELD(7, m_strQuoteDateTime).label("行情最新时间");
    QX_FIELD(8, m_strUpdateTime).label("更新时间");
    QX_FIELD(9, m_eQuoteType).label("行情服务器类型");
}

QX_SCHEMA(CMonitorQuoteConfig) {
    QX_FIELD(1, m_strUserName).label("用户名称");
    QX_FIELD(2, m_strQuoteName).label("行情源名称");
    QX_FIELD(3, m_strQuoteAddress).label("行情地址");
    QX_FIELD(4, m_vecMarket).label("行情市场");
    QX_FIELD(5, m_strCreateTime).label("创建时间");
    QX_FIELD(6, m_eQuoteType).label("行情服务器类型");
    // Numbers 7 and 8 are unused; peers know this field as 9.
    QX_FIELD(9, m_vecQuoteInfoConfig).label("行情监控配置");
}

QX_SCHEMA(CMonitorUserConfig) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strUserName).label("用户名称");
    QX_FIELD(2, m_hardwareConfig).label("硬件监控配置");
    QX_FIELD(3, m_quoteConfig).label("行情监控配置");
}

QX_SCHEMA(CMonitorLineConfig) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strIP).label("主机IP");
    QX_FIELD(2, m_strName).label("主机名称");
    QX_FIELD(3, m_strUpdateTime).label("更新时间");
    QX_FIELD(4, m_strTradePlatform).label("交易平台");
    QX_FIELD(5, m_strCompanyName).label("经纪公司");
    QX_FIELD(6, m_strCompanyId).label("公司代码/营业部号");
    QX_FIELD(7, m_strLineName).label("交易线路名称");
    QX_FIELD(8, m_strLineIp).label("交易线路地址");
    QX_FIELD(9, m_dAlarmLimit).label("延迟报警阈值");
    QX_FIELD(10, m_strCreateTime).label("创建时间");
    QX_FIELD(11, m_strTestAccount).label("测试账号");
    QX_FIELD(12, m_strAccountPassword).label("测试密码");
    QX_FIELD(13, m_dTestMoney).label("测试可用资金");
    QX_FIELD(14, m_dTestTime).label("测试时间间隔");
    QX_FIELD(15, m_nBrokerType).label("broker类型");
}

QX_SCHEMA(CMonitorTestAccountInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, m_testLineInfo).label("测试线路信息");
    QX_FIELD(2, m_dDelayTime).label("延迟时间");
    QX_FIELD(3, m_bTestResult).label("测试结果");
    QX_FIELD(4, m_dMoneyDiffence).label("资金差额");
    QX_FIELD(5, m_strloginFail).label("登录失败原因");
}

QX_SCHEMA(CMonitorServiceConfigItem) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strKey);
    QX_FIELD(2, m_dCPULimit);
    QX_FIELD(3, m_dMemLimit);
    QX_FIELD(4, m_nMonitorStatus);
    QX_FIELD(5, m_strCreateTime);
}

QX_SCHEMA(CMonitorServiceConfig) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strIP).label("主机IP");
    QX_FIELD(2, m_vConfig).label("服务监控配置");
}

QX_SCHEMA(CLocalConfServerItem) {
    schema.defaultMask(0);
    QX_FIELD(1, m_itemName);
    QX_FIELD(2, m_itemAddr);
}

QX_SCHEMA(CLogCenterLocalConf) {
    schema.defaultMask(0);
    QX_FIELD(1, m_name);
    QX_FIELD(2, m_addr);
    QX_FIELD(3, m_allAddr);
}

QX_SCHEMA(CMsgSetting) {
    schema.defaultMask(0);
    QX_FIELD(1, m_bShowMsg).label("是否显示报警消息提示框");
    QX_FIELD(2, m_nTick).label("报警消息提示框显示时间");
    QX_FIELD(3, m_strSound).label("报警消息提示音");
    QX_FIELD(4, m_bImportant).label("是否为重要消息");
}

}  // namespace qxservice
