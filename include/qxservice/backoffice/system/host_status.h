#pragma once

// What hosts report about themselves and their processes, and the thresholds that they are held to.

#include <qxservice/backoffice/fwd.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/framework/record.h>

#include <string>
#include <vector>

namespace qxservice {

/// How a host's memory is used.
class QX_API CItsmMemInfo : public IData {
public:
    double total = kUnsetDouble;
    double free = kUnsetDouble;
    double used = kUnsetDouble;
    double cached = kUnsetDouble;
    double shared = kUnsetDouble;
    double buffers = kUnsetDouble;

    QX_RECORD(CItsmMemInfo, 12229)
};

/// The traffic of one network interface, in a host's report or for one process.
class QX_API CItsmNetInfo : public IData {
public:
    std::string interface_name;
    std::string unit;  ///< Of both speeds.
    double in_speed = kUnsetDouble;
    double out_speed = kUnsetDouble;
    std::string pid;

    QX_KEYED_RECORD(CItsmNetInfo, 12228, interface_name, pid)
};

/// How a host's CPU time is shared out.
class QX_API CItsmCpuInfo : public IData {
public:
    double ni = 100.0;  ///< The total, not the share of niced processes.
    double sy = kUnsetDouble;  ///< Kernel.
    double wa = kUnsetDouble;  ///< Waiting.
    double us = kUnsetDouble;  ///< User.
    double st = kUnsetDouble;
    double si = kUnsetDouble;
    double hi = kUnsetDouble;
    double id = kUnsetDouble;  ///< Idle.

    QX_RECORD(CItsmCpuInfo, 12232)
};

/// The state of a host's Redis cache. It is keyed by its count of keys, which does not identify the cache.
class QX_API CItsmRedisInfo : public IData {
public:
    std::string keys;  ///< How many there are.
    std::string role;  ///< Master or standby.

    QX_KEYED_RECORD(CItsmRedisInfo, 12381, keys)
};

/// The state of a host's MySQL replication. It is keyed by the first state, which does not identify the database.
class QX_API CItsmMysqlInfo : public IData {
public:
    std::string Slave_IO_Running;  ///< The state of the connection to the master.
    std::string Slave_SQL_Running;  ///< The state of the connection to the standby.

    QX_KEYED_RECORD(CItsmMysqlInfo, 12382, Slave_IO_Running)
};

/// The body of a host's status report. Its members, and those of the records in it, are spelt as the report's document
/// spells them.
class QX_API CItsmSysInfoJson : public IData {
public:
    bson::BSONObj processes;
    CItsmMemInfoPtr mem;
    std::string hostname;
    std::vector<CItsmNetInfoPtr> net_speed;  ///< One for each network interface.
    CItsmCpuInfoPtr cpu;
    bson::BSONObj disk_infos;
    CItsmRedisInfoPtr redis;
    CItsmMysqlInfoPtr mysql;

    QX_RECORD(CItsmSysInfoJson, 12227)
};

/// A host's whole status report, with when and where it was made.
class QX_API CItsmOriSysStatusInfo : public IData {
public:
    CItsmSysInfoJsonPtr m_sysInfo;
    std::string m_strDateTime;
    int m_nId = kUnsetInt;
    std::string m_strLanIP;
    std::string m_strHostStatus;  ///< The category of machine, not its status.

    QX_KEYED_RECORD(CItsmOriSysStatusInfo, 12226, m_nId)
};

/// The space on one disk.
class QX_API CItsmDiskInfo : public IData {
public:
    std::string name;
    std::string mounted_on;
    double avail = kUnsetDouble;
    double used = kUnsetDouble;
    double use_percent = kUnsetDouble;
    double size = kUnsetDouble;
    std::string unit;  ///< Of avail, used and size.

    QX_KEYED_RECORD(CItsmDiskInfo, 12230, name)
};

/// What one process is running and what it consumes.
class QX_API CItsmProcessInfo : public IData {
public:
    std::string args;
    std::string pid;
    double cpu_percent = kUnsetDouble;
    std::string etime;  ///< How long it has been running.
    std::string comm;  ///< The name of the process.
    CItsmNetInfoPtr net_speed;
    std::string rss;  ///< Resident memory.
    std::string portStatus;
    int port = kUnsetInt;  ///< The port it listens on.

    QX_KEYED_RECORD(CItsmProcessInfo, 12231, pid)
};

/// One flat row of a host's status, for a process, the CPU, the memory, a disk or a network interface. It is keyed by
/// the process id alone, so rows of different types or hosts can share a key.
class QX_API CItsmSysStatusInfo : public IData {
public:
    EZqSysStatusType m_eStatusType{0};

    // A process.
    int m_nProcessId = kUnsetInt;
    std::string m_strDescription;
    std::string m_strName;  ///< Of the process or the network interface.
    int m_nStatus = 1;
    std::string m_strElapse;  ///< How long it has been running.
    double m_dCPU = kUnsetDouble;
    double m_dMem = kUnsetDouble;
    std::string m_strParam;  ///< The arguments it runs with.

    // The host's resources.
    double m_dTotal = kUnsetDouble;
    double m_dSpare = kUnsetDouble;  ///< Free memory, or the CPU's idle share.
    double m_dUser = kUnsetDouble;  ///< A share of CPU time, as are the next two.
    double m_dCore = kUnsetDouble;  ///< The kernel's share, not a count of cores.
    double m_dWait = kUnsetDouble;
    double m_dThreshold = kUnsetDouble;  ///< The level that raises an alarm.
    double m_dSize = kUnsetDouble;
    double m_dCache = kUnsetDouble;
    double m_dBuffers = kUnsetDouble;
    double m_dShared = kUnsetDouble;
    double m_dAvailable = kUnsetDouble;
    double m_dUsed = kUnsetDouble;
    double m_dOut = kUnsetDouble;  ///< Upload traffic.
    double m_dIn = kUnsetDouble;  ///< Download traffic.
    std::string m_strMountPoint;
    double m_dUsedPercent = kUnsetDouble;
    std::string m_strUnit;

    // When and where the status was taken.
    std::string m_strDateTime;
    std::string m_strHostName;
    std::string m_strLanIP;
    std::string m_strHostStatus;  ///< The category of machine, not its status.
    EZQPortStatusType m_ePortStatus{-1};  ///< Of the service's port.

    QX_KEYED_RECORD(CItsmSysStatusInfo, 12235, m_nProcessId)
};

/// The thresholds for a host's use of its resources.
class QX_API CItsmSysThresholdInfo : public IData {
public:
    double m_dCPU = kUnsetDouble;
    double m_dMem = kUnsetDouble;
    bson::BSONObj m_harddisk;
    double m_nNetSpeed = kUnsetDouble;  ///< Not an integer, despite the prefix.
    bson::BSONObj m_infodata;

    QX_RECORD(CItsmSysThresholdInfo, 12233)
};

/// Asks to restart a process, and gives the login for its host.
class QX_API CItsmRestartProcessInfo : public IData {
public:
    int m_nProcessId = kUnsetInt;
    std::string m_strName;
    std::string m_strUser;
    std::string m_strAddress;  ///< The host, to which the three m_strHost members belong.
    EZqSysStatusType m_eStatusType{0};
    std::string m_strHostUserName;
    std::string m_strHostPassword;  ///< Carried in the clear.
    std::string m_strHostPort;

    QX_KEYED_RECORD(CItsmRestartProcessInfo, 12234, m_nProcessId)
};

/// Names a process where a record is needed.
class QX_API CItsmProcessName : public IData {
public:
    std::string m_strProcessName;

    QX_RECORD(CItsmProcessName, 12320)
};

/// The state of one file's permissions, and whether the file has been changed.
class QX_API CItsmFileStatusInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_fileName;
    std::string m_mod;  ///< The state of its permissions.
    std::string m_status;  ///< Its state of modification.
    std::string m_time;

    QX_KEYED_RECORD(CItsmFileStatusInfo, 12316, m_nId)
};

/// A port and the tag that it goes by.
class QX_API CItsmPortInfo : public IData {
public:
    std::string m_strTag;
    int m_nPort = kUnsetInt;

    QX_KEYED_RECORD(CItsmPortInfo, 12420, m_strTag, m_nPort)
};

/// The status of one monitored address.
class QX_API CItsmMonitorInfo : public IData {
public:
    std::string m_strAddr;
    int m_nStatus = 0;

    QX_KEYED_RECORD(CItsmMonitorInfo, 12424, m_strAddr)
};

}  // namespace qxservice
