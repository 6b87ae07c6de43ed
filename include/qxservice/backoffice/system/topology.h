#pragma once

// How the system is deployed and kept: its trading platforms, nodes and links, restarts and database archives.

#include <qxservice/backoffice/fwd.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/framework/record.h>

#include <map>
#include <string>
#include <vector>

namespace qxservice {

/// A trading platform that the back office serves.
class QX_API CItsmPlatformInfo : public IData {
public:
    int m_nPlatformId = kUnsetInt;
    std::string m_strPlatformName;
    int m_nBrokerType = kUnsetInt;
    int m_nStatus = kUnsetInt;  ///< Whether it is enabled.

    QX_KEYED_RECORD(CItsmPlatformInfo, 12262, m_nPlatformId)
};

/// A platform's properties, one for each kind of business.
class QX_API CItsmPlatformPropContent : public IData {
public:
    int creditable = 0;
    int fast_trading = 0;
    int scale_fund = 0;
    int stock_option = 0;
    int pledge = 0;
    int debt_exchange = 0;

    QX_RECORD(CItsmPlatformPropContent, 12352)
};

/// Wraps a platform's properties. It does not say which platform they belong to.
class QX_API CItsmPlatformProp : public IData {
public:
    CItsmPlatformPropContentPtr content;

    QX_RECORD(CItsmPlatformProp, 12351)
};

/// One node of the service topology, and the nodes below it.
class QX_API CItsmTopologyNode : public IData {
public:
    int m_nGroup = kUnsetInt;  ///< The logical group of nodes that it belongs to.
    EZqTopoNodeType m_eType{0};
    std::string m_strName;
    std::string m_strAddr;
    std::vector<std::string> m_subNodes;
    std::map<std::string, std::string> m_accountSubNodes;  ///< From an account to the child node that serves it.

    QX_KEYED_RECORD(CItsmTopologyNode, 12419, m_nGroup, m_eType, m_strName, m_strAddr)
};

/// How one client's connection to a server is doing.
class QX_API CItsmTopologyInfo : public IData {
public:
    std::string m_strServer;
    std::string m_strClient;
    double m_dDelay = 0.0;
    std::string m_strStatus;
    int m_nTime = 0;  ///< When these figures were produced.
    EZQTopologyNodeType m_eNodeType{0};
    std::string m_strAddr;  ///< The node's address.
    std::string m_strServerAddr;
    std::string m_strClientAddr;
    std::string m_strTag;  ///< The arguments it runs with.

    QX_RECORD(CItsmTopologyInfo, 12317)
};

/// A node that the back office manages. Its name, address and ports are in the key with its id.
class QX_API CItsmNodeInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strName;
    std::string m_strAddress;
    std::string m_strPort;
    std::string m_strItsmPort;  ///< The port for managing it.
    std::string m_strDescription;
    int m_nStatus = 0;

    QX_KEYED_RECORD(CItsmNodeInfo, 12412, m_nId, m_strName, m_strAddress, m_strPort, m_strItsmPort)
};

/// Routes a user to a node. The user is not in the key.
class QX_API CItsmRouteInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strNodeName;
    std::string m_strUserName;

    QX_KEYED_RECORD(CItsmRouteInfo, 12413, m_nId, m_strNodeName)
};

/// Which build the trading server runs. Its clock is in the key, so the key changes from one reading to the next.
class QX_API CServiceVersionInfo : public IData {
public:
    std::string m_strVersion;
    std::string m_strBuildTime;
    std::string m_strServiceTime;  ///< The server's current time.

    QX_KEYED_RECORD(CServiceVersionInfo, 12409, m_strVersion, m_strBuildTime, m_strServiceTime)
};

/// Whether and when to restart automatically.
class QX_API CItsmAutoResetTimeData : public IData {
public:
    std::string m_strResetTime;
    bool m_bAutoReset = false;

    QX_RECORD(CItsmAutoResetTimeData, 12393)
};

/// A job that archives the database over a range of dates.
class QX_API CItsmBackupDBInfo : public IData {
public:
    int m_nId = kUnsetInt;
    int m_nUserId = kUnsetInt;  ///< Who created the job; the next three are that user's too.
    std::string m_strUser;
    std::string m_strIP;
    std::string m_strMAC;
    std::string m_strBackupDBName;
    EZQBackupDBType m_eBackupDBType{0};  ///< The granularity of the archive.
    std::string m_strStartDate;
    std::string m_strEndDate;
    EZQBackupDBStatus m_eStatus{0};
    std::string m_strCreateTime;
    std::string m_strBackupDBPeriod;
    bool m_bEnable = false;
    std::string m_strMACRemark;  ///< A remark on the creator's MAC address.
    std::string m_strDBAddress;

    QX_KEYED_RECORD(CItsmBackupDBInfo, 12356, m_nId)
};

/// Where an archive database is reached.
class QX_API CItsmBackupDBAddress : public IData {
public:
    std::string m_strIP;
    int m_nPort = kUnsetInt;

    QX_KEYED_RECORD(CItsmBackupDBAddress, 12418, m_strIP, m_nPort)
};

}  // namespace qxservice
