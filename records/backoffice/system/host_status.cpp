#include <qxservice/backoffice/system/host_status.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CItsmMemInfo) {
    QX_FIELD(1, total).label("总计");
    QX_FIELD(2, free).label("空闲");
    QX_FIELD(3, used).label("已用");
    QX_FIELD(4, cached).label("cached缓存");
    QX_FIELD(5, shared).label("共享");
    QX_FIELD(6, buffers).label("buffers缓存");
}

QX_SCHEMA(CItsmNetInfo) {
    QX_FIELD(1, interface_name).label("网卡名称");
    QX_FIELD(2, unit).label("单位");
    QX_FIELD(3, in_speed).label("下载流量");
    QX_FIELD(4, out_speed).label("上传流量");
    QX_FIELD(5, pid).label("pid");
}

QX_SCHEMA(CItsmCpuInfo) {
    // The label does read "total".
    QX_FIELD(1, ni).label("总计");
    QX_FIELD(2, sy).label("内核占比");
    QX_FIELD(3, wa).label("等待占比");
    QX_FIELD(4, us).label("用户占比");
    QX_FIELD(5, st);
    QX_FIELD(6, si);
    QX_FIELD(7, hi);
    QX_FIELD(8, id).label("空闲占比");
}

QX_SCHEMA(CItsmRedisInfo) {
    QX_FIELD(1, keys).label("key数量").mask(0);
    QX_FIELD(2, role).label("主备状态").mask(0x1007FE);
}

QX_SCHEMA(CItsmMysqlInfo) {
    QX_FIELD(1, Slave_IO_Running).label("与主机连接状态").mask(0);
    QX_FIELD(2, Slave_SQL_Running).label("与备机连接状态").mask(0x1007FE);
}

QX_SCHEMA(CItsmSysInfoJson) {
    QX_FIELD(1, processes).label("进程信息");
    QX_FIELD(2, mem).label("内存状态");
    QX_FIELD(3, hostname).label("主机名称");
    QX_FIELD(4, net_speed).label("网络状态");
    QX_FIELD(5, cpu).label("CPU状态");
    QX_FIELD(6, disk_infos).label("磁盘状态");
    QX_FIELD(7, redis).label("redis信息").mask(0x1007FE);
    QX_FIELD(8, mysql).label("mysql信息").mask(0x1007FE);
}

QX_SCHEMA(CItsmOriSysStatusInfo) {
    QX_FIELD(1, m_sysInfo).label("系统运行状态分类信息");
    QX_FIELD(2, m_strDateTime).label("状态时间");
    QX_FIELD(3, m_nId).label("Id");
    QX_FIELD(4, m_strLanIP).label("运行IP");
    QX_FIELD(5, m_strHostStatus).label("机器类别");
}

QX_SCHEMA(CItsmDiskInfo) {
    QX_FIELD(1, name).label("名称");
    QX_FIELD(2, mounted_on).label("挂载点");
    QX_FIELD(3, avail).label("可用");
    QX_FIELD(4, used).label("已用");
    QX_FIELD(5, use_percent).label("使用占比");
    QX_FIELD(6, size).label("大小");
    QX_FIELD(7, unit).label("单位");
}

QX_SCHEMA(CItsmProcessInfo) {
    QX_FIELD(1, args).label("参数");
    QX_FIELD(2, pid).label("pid");
    QX_FIELD(3, cpu_percent).label("cpu占用");
    QX_FIELD(4, etime).label("存活时间");
    QX_FIELD(5, comm).label("进程名称");
    QX_FIELD(6, net_speed).label("网络使用");
    QX_FIELD(7, rss).label("内存");
    QX_FIELD(8, portStatus).label("服务Port的状态");
    QX_FIELD(9, port).label("监听端口");
}

QX_SCHEMA(CItsmSysStatusInfo) {
    QX_FIELD(1, m_eStatusType).label("状态信息类型");
    QX_FIELD(2, m_nProcessId).label("进程ID");
    QX_FIELD(3, m_strDescription).label("进程描述");
    QX_FIELD(4, m_strName).label("进程名/网卡名");
    QX_FIELD(5, m_nStatus).label("运行状态");
    QX_FIELD(6, m_strElapse).label("运行时间");
    QX_FIELD(7, m_dCPU).label("CPU使用率");
    QX_FIELD(8, m_dMem).label("内存占用");
    QX_FIELD(9, m_strParam).label("运行参数");
    QX_FIELD(10, m_dTotal).label("总计");
    QX_FIELD(11, m_dSpare).label("空闲/空闲占比");
    QX_FIELD(12, m_dUser).label("用户占比");
    QX_FIELD(13, m_dCore).label("内核占比");
    QX_FIELD(14, m_dWait).label("等待占比");
    QX_FIELD(15, m_dThreshold).label("报警阈值");
    QX_FIELD(16, m_dSize).label("大小");
    QX_FIELD(17, m_dCache).label("cached缓存");
    QX_FIELD(18, m_dBuffers).label("buffers缓存");
    QX_FIELD(19, m_dShared).label("共享");
    QX_FIELD(20, m_dAvailable).label("可用");
    QX_FIELD(21, m_dUsed).label("已用");
    QX_FIELD(22, m_dOut).label("上传流量");
    QX_FIELD(23, m_dIn).label("下载流量");
    QX_FIELD(24, m_strMountPoint).label("挂载点");
    QX_FIELD(25, m_dUsedPercent).label("使用占比");
    QX_FIELD(26, m_strUnit).label("单位");
    QX_FIELD(27, m_strDateTime).label("状态时间");
    QX_FIELD(28, m_strHostName).label("主机名");
    QX_FIELD(29, m_strLanIP).label("运行IP");
    QX_FIELD(30, m_strHostStatus).label("机器类别");
    QX_FIELD(31, m_ePortStatus).label("服务Port的状态");
}

QX_SCHEMA(CItsmSysThresholdInfo) {
    QX_FIELD(1, m_dCPU).label("CPU阈值");
    QX_FIELD(2, m_dMem).label("Mem阈值");
    QX_FIELD(3, m_harddisk).label("harddisk阈值");
    QX_FIELD(4, m_nNetSpeed).label("net speed阈值");
    QX_FIELD(5, m_infodata);
}

QX_SCHEMA(CItsmRestartProcessInfo) {
    QX_FIELD(1, m_nProcessId).label("进程ID");
    QX_FIELD(2, m_strName).label("进程名");
    QX_FIELD(3, m_strUser).label("用户名");
    QX_FIELD(4, m_strAddress).label("网络地址");
    QX_FIELD(5, m_eStatusType).label("状态信息类型");
    QX_FIELD(6, m_strHostUserName).label("对应网络地址的登录用户名");
    QX_FIELD(7, m_strHostPassword).label("对应网络地址的密码");
    QX_FIELD(8, m_strHostPort).label("对应网络地址的端口");
}

QX_SCHEMA(CItsmProcessName) { QX_FIELD(1, m_strProcessName); }

QX_SCHEMA(CItsmFileStatusInfo) {
    QX_FIELD(1, m_nId).label("编号").mask(0);
    QX_FIELD(2, m_fileName).label("文件名");
    QX_FIELD(3, m_mod).label("权限状态");
    QX_FIELD(4, m_status).label("修改状态");
    QX_FIELD(5, m_time).label("日期");
}

QX_SCHEMA(CItsmPortInfo) {
    schema.defaultMask(0x2);
    QX_FIELD(1, m_strTag).label("标签");
    QX_FIELD(2, m_nPort).label("端口");
}

QX_SCHEMA(CItsmMonitorInfo) {
    QX_FIELD(1, m_strAddr).label("地址");
    QX_FIELD(2, m_nStatus).label("状态");
}

}  // namespace qxservice
