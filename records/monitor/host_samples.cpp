#include <qxservice/framework/schema.h>
#include <qxservice/monitor/host_samples.h>

namespace qxservice {

QX_SCHEMA(CMonitorNetInfo) {
    QX_FIELD(1, card).label("网卡名称");
    QX_FIELD(2, unit).label("单位");
    QX_FIELD(3, download).label("下载速率");
    QX_FIELD(4, upload).label("上传速率");
}

QX_SCHEMA(CMonitorMemInfo) {
    QX_FIELD(1, total).label("总计");
    QX_FIELD(2, free).label("空闲");
    QX_FIELD(3, used).label("已用");
    QX_FIELD(4, cached).label("cached缓存");
    QX_FIELD(5, shared).label("共享");
    QX_FIELD(6, buffers).label("buffers缓存");
    QX_FIELD(7, percent).label("已使用比例");
    QX_FIELD(8, available).label("可用");
    QX_FIELD(9, active);
    QX_FIELD(10, inactive);
}

QX_SCHEMA(CMonitorCpuInfo) {
    QX_FIELD(1, total).label("总计");
    QX_FIELD(2, system).label("内核占比");
    QX_FIELD(3, iowait).label("等待占比");
    QX_FIELD(4, user).label("用户占比");
    QX_FIELD(5, idle).label("空闲占比");
    QX_FIELD(6, softirq);
    QX_FIELD(7, irq);
    QX_FIELD(8, nice);
    QX_FIELD(9, steal);
    QX_FIELD(10, guest);
    QX_FIELD(11, guest_nice);
}

QX_SCHEMA(CMonitorDiskInfo) {
    QX_FIELD(1, mountpoint).label("挂载点");
    QX_FIELD(2, free).label("可用");
    QX_FIELD(3, used).label("已用");
    QX_FIELD(4, percent).label("使用占比");
    QX_FIELD(5, total).label("大小");
    QX_FIELD(6, unit).label("单位");
    QX_FIELD(7, filesystem).label("文件系统");
}

QX_SCHEMA(CMonitorMysqlInfo) {
    QX_FIELD(1, connections).label("当前连接数");
    QX_FIELD(2, blocks).label("慢查询数量");
    QX_FIELD(3, master_status).label("主备状态");
    QX_FIELD(4, rss).label("内存");
    QX_FIELD(5, pid).label("pid");
    QX_FIELD(6, run_status).label("运行状态");
    QX_FIELD(7, run_time).label("运行时间");
    QX_FIELD(8, start_time).label("启动时间");
    QX_FIELD(9, CPU).label("CPU");
    QX_FIELD(10, slow_status).label("慢查询");
    QX_FIELD(11, rsync_status).label("主从同步状态");
}

QX_SCHEMA(CMonitorRedisInfo) {
    QX_FIELD(1, connections).label("当前连接数");
    QX_FIELD(2, blocks).label("阻塞数量");
    QX_FIELD(3, master_status).label("主备状态");
    QX_FIELD(4, rss).label("内存");
    QX_FIELD(5, pid).label("pid");
    QX_FIELD(6, run_status).label("运行状态");
    QX_FIELD(7, run_time).label("运行时间");
    QX_FIELD(8, start_time).label("启动时间");
    QX_FIELD(9, CPU).label("CPU");
    QX_FIELD(10, slow_status).label("慢查询");
    QX_FIELD(11, rsync_status).label("主从同步状态");
}

QX_SCHEMA(CMonitorSysInfo) {
    QX_FIELD(1, m_strIP).label("ip");
    QX_FIELD(2, m_strCreateTime).label("查询时间");
    QX_FIELD(3, m_strName).label("主机名");
    QX_FIELD(4, m_cpuInfo).label("系统CPU信息");
    QX_FIELD(5, m_memInfo).label("系统内存信息");
    QX_FIELD(6, m_netInfo).label("系统网卡信息");
    QX_FIELD(7, m_diskInfo).label("系统磁盘信息");
    QX_FIELD(8, m_mysqlInfo).label("系统Mysql信息");
    QX_FIELD(9, m_redisInfo).label("系统Redis信息");
}

}  // namespace qxservice
