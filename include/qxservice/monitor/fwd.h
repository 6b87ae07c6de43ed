#pragma once

// Declares each record type of the module together with its pointer type.

#include <boost/shared_ptr.hpp>

namespace qxservice {

using CLocalConfServerItemPtr = boost::shared_ptr<class CLocalConfServerItem>;
using CLogCenterLocalConfPtr = boost::shared_ptr<class CLogCenterLocalConf>;
using CMonitorCpuInfoPtr = boost::shared_ptr<class CMonitorCpuInfo>;
using CMonitorDiskInfoPtr = boost::shared_ptr<class CMonitorDiskInfo>;
using CMonitorHardwareConfigPtr = boost::shared_ptr<class CMonitorHardwareConfig>;
using CMonitorHardwareConfigItemPtr = boost::shared_ptr<class CMonitorHardwareConfigItem>;
using CMonitorLineConfigPtr = boost::shared_ptr<class CMonitorLineConfig>;
using CMonitorMemInfoPtr = boost::shared_ptr<class CMonitorMemInfo>;
using CMonitorMysqlInfoPtr = boost::shared_ptr<class CMonitorMysqlInfo>;
using CMonitorNetInfoPtr = boost::shared_ptr<class CMonitorNetInfo>;
using CMonitorOperateDataReqPtr = boost::shared_ptr<class CMonitorOperateDataReq>;
using CMonitorQueryDataReqPtr = boost::shared_ptr<class CMonitorQueryDataReq>;
using CMonitorQuoteConfigPtr = boost::shared_ptr<class CMonitorQuoteConfig>;
using CMonitorQuoteInfoPtr = boost::shared_ptr<class CMonitorQuoteInfo>;
using CMonitorRedisInfoPtr = boost::shared_ptr<class CMonitorRedisInfo>;
using CMonitorServiceConfigPtr = boost::shared_ptr<class CMonitorServiceConfig>;
using CMonitorServiceConfigItemPtr = boost::shared_ptr<class CMonitorServiceConfigItem>;
using CMonitorSysInfoPtr = boost::shared_ptr<class CMonitorSysInfo>;
using CMonitorTestAccountInfoPtr = boost::shared_ptr<class CMonitorTestAccountInfo>;
using CMonitorUserConfigPtr = boost::shared_ptr<class CMonitorUserConfig>;
using CMsgSettingPtr = boost::shared_ptr<class CMsgSetting>;
using CSystemRunLogsInfoPtr = boost::shared_ptr<class CSystemRunLogsInfo>;
using CSystemStartLogsInfoPtr = boost::shared_ptr<class CSystemStartLogsInfo>;
using CTerminalLoginInfoPtr = boost::shared_ptr<class CTerminalLoginInfo>;

}  // namespace qxservice
