#include <qxservice/framework/registration.h>
#include <qxservice/monitor.h>

namespace qxservice {

int regist_MonitorStructs() {
    return registerOnce([] {
        TypeManager::instance()->registerEnum("qxservice::EQuoteType", 0, "");
        TypeManager::instance()->registerEnum("qxservice::EQuoteType", 1, "");

        regist_<CMonitorQueryDataReq>();
        regist_<CMonitorOperateDataReq>();
        regist_<CMonitorNetInfo>();
        regist_<CMonitorMemInfo>();
        regist_<CMonitorCpuInfo>();
        regist_<CMonitorDiskInfo>();
        regist_<CMonitorMysqlInfo>();
        regist_<CMonitorRedisInfo>();
        regist_<CMonitorSysInfo>();
        regist_<CMonitorHardwareConfig>();
        regist_<CMonitorUserConfig>();
        regist_<CSystemStartLogsInfo>();
        regist_<CSystemRunLogsInfo>();
        regist_<CTerminalLoginInfo>();
        regist_<CMonitorLineConfig>();
        regist_<CMonitorTestAccountInfo>();
        regist_<CMonitorQuoteConfig>();
        regist_<CMonitorHardwareConfigItem>();
        regist_<CMonitorQuoteInfo>();
        regist_<CMonitorServiceConfigItem>();
        regist_<CMonitorServiceConfig>();
        regist_<CLocalConfServerItem>();
        regist_<CLogCenterLocalConf>();
        regist_<CMsgSetting>();
    });
}

}  // namespace qxservice
