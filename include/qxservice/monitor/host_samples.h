#pragma once

// Measurements of one host and of the database and cache servers on it.

#include <qxservice/framework/record.h>
#include <qxservice/monitor/fwd.h>

#include <string>
#include <vector>

namespace qxservice {

/// The transfer rates of one network card.
class QX_API CMonitorNetInfo : public IData {
public:
    std::string card;
    std::string unit = "k/s";
    double download = kUnsetDouble;
    double upload = kUnsetDouble;

    QX_KEYED_RECORD(CMonitorNetInfo, 14502, card)
};

/// How a host's memory is used.
class QX_API CMonitorMemInfo : public IData {
public:
    double total = kUnsetDouble;
    double free = kUnsetDouble;
    double used = kUnsetDouble;
    double cached = kUnsetDouble;
    double shared = kUnsetDouble;
    double buffers = kUnsetDouble;
    double percent = kUnsetDouble;  ///< The share in use.
    double available = kUnsetDouble;
    double active = kUnsetDouble;
    double inactive = kUnsetDouble;

    QX_RECORD(CMonitorMemInfo, 14503)
};

/// How a host's processor time is shared out. The members are shares, not times.
class QX_API CMonitorCpuInfo : public IData {
public:
    double total = 100.0;
    double system = kUnsetDouble;
    double iowait = kUnsetDouble;
    double user = kUnsetDouble;
    double idle = kUnsetDouble;
    double softirq = kUnsetDouble;
    double irq = kUnsetDouble;
    double nice = kUnsetDouble;
    double steal = kUnsetDouble;
    double guest = kUnsetDouble;
    double guest_nice = kUnsetDouble;

    QX_RECORD(CMonitorCpuInfo, 14504)
};

/// The space on one mounted file system. Unlike a network card, it has no key.
class QX_API CMonitorDiskInfo : public IData {
public:
    std::string mountpoint = "/";
    double free = kUnsetDouble;
    double used = kUnsetDouble;
    double percent = kUnsetDouble;  ///< The share in use.
    double total = kUnsetDouble;
    std::string unit = "G";
    std::string filesystem;

    QX_RECORD(CMonitorDiskInfo, 14505)
};

/// The health of a host's MySQL server.
class QX_API CMonitorMysqlInfo : public IData {
public:
    int connections = kUnsetInt;
    int blocks = kUnsetInt;  ///< The number of slow queries.
    std::string master_status;  ///< Master or standby.
    int rss = kUnsetInt;  ///< Memory in use.
    std::string pid;
    std::string run_status;
    std::string run_time;
    std::string start_time;
    double CPU = kUnsetDouble;
    std::string slow_status;  ///< The state of slow queries.
    std::string rsync_status;  ///< The state of replication.

    QX_RECORD(CMonitorMysqlInfo, 14506)
};

/// The health of a host's Redis server. Except for `blocks`, the members mean what they do in CMonitorMysqlInfo.
class QX_API CMonitorRedisInfo : public IData {
public:
    int connections = kUnsetInt;
    int blocks = kUnsetInt;  ///< A count of what is blocked, not of slow queries.
    std::string master_status;
    int rss = kUnsetInt;
    std::string pid;
    std::string run_status;
    std::string run_time;
    std::string start_time;
    double CPU = kUnsetDouble;
    std::string slow_status;
    std::string rsync_status;

    QX_RECORD(CMonitorRedisInfo, 14507)
};

/// A snapshot of one host. The key is the address without the time, so a host's snapshots all share it.
class QX_API CMonitorSysInfo : public IData {
public:
    std::string m_strIP;
    std::string m_strCreateTime;  ///< When the host was queried.
    std::string m_strName;
    CMonitorCpuInfoPtr m_cpuInfo;
    CMonitorMemInfoPtr m_memInfo;
    std::vector<CMonitorNetInfoPtr> m_netInfo;
    std::vector<CMonitorDiskInfoPtr> m_diskInfo;
    CMonitorMysqlInfoPtr m_mysqlInfo;
    CMonitorRedisInfoPtr m_redisInfo;

    QX_KEYED_RECORD(CMonitorSysInfo, 14508, m_strIP)
};

}  // namespace qxservice
