#pragma once

// What to watch and when to raise an alarm, with the results of the market-data and line checks.

#include <qxservice/framework/record.h>
#include <qxservice/monitor/fwd.h>

#include <string>
#include <vector>

namespace qxservice {

/// The kind of market-data server. The values 0 and 1 are registered, without labels; any int is carried.
enum EQuoteType : int {};

/// The alarm thresholds of one resource of a host.
class QX_API CMonitorHardwareConfigItem : public IData {
public:
    std::string m_strName;  ///< A network card's name or a disk's mount point.
    std::string m_strCreateTime;
    int m_nMonitorStatus = kUnsetInt;
    double m_dLimit = kUnsetDouble;
    double m_dUpLimit = kUnsetDouble;  ///< A network card's upload threshold, not an upper bound.
    double m_dDownLimit = kUnsetDouble;  ///< A network card's download threshold, not a lower bound.

    QX_RECORD(CMonitorHardwareConfigItem, 14517)
};

/// The alarm thresholds of all the resources of one host.
class QX_API CMonitorHardwareConfig : public IData {
public:
    std::string m_strIP;
    std::string m_strName;
    std::string m_strCreateTime;
    CMonitorHardwareConfigItemPtr m_cpuConfig;
    CMonitorHardwareConfigItemPtr m_memConfig;
    std::vector<CMonitorHardwareConfigItemPtr> m_netConfig;
    std::vector<CMonitorHardwareConfigItemPtr> m_diskConfig;
    CMonitorHardwareConfigItemPtr m_mysqlConfig;
    CMonitorHardwareConfigItemPtr m_redisConfig;

    QX_KEYED_RECORD(CMonitorHardwareConfig, 14509, m_strIP)
};

/// How fresh one market's data is at one source.
class QX_API CMonitorQuoteInfo : public IData {
public:
    std::string m_strUserName;
    std::string m_strQuoteAddress;
    std::string m_strQuoteName;
    std::string m_strMarket;
    std::string m_strTradingDay;
    int m_nStockList = 0;  ///< The number of instruments.
    std::string m_strQuoteDateTime;  ///< The time of the latest market data.
    std::string m_strUpdateTime;
    EQuoteType m_eQuoteType{0};

    QX_KEYED_RECORD(CMonitorQuoteInfo, 14519, m_strQuoteAddress, m_strMarket)
};

/// A market-data source that a user watches. It is keyed by its address alone, not by the user.
class QX_API CMonitorQuoteConfig : public IData {
public:
    std::string m_strUserName;
    std::string m_strQuoteName;
    std::string m_strQuoteAddress;
    std::vector<std::string> m_vecMarket;
    std::string m_strCreateTime;
    EQuoteType m_eQuoteType{0};
    std::vector<CMonitorQuoteInfoPtr> m_vecQuoteInfoConfig;

    QX_KEYED_RECORD(CMonitorQuoteConfig, 14516, m_strQuoteAddress)
};

/// The hosts and market-data sources that one user watches.
class QX_API CMonitorUserConfig : public IData {
public:
    std::string m_strUserName;
    std::vector<CMonitorHardwareConfigPtr> m_hardwareConfig;
    std::vector<CMonitorQuoteConfigPtr> m_quoteConfig;

    QX_KEYED_RECORD(CMonitorUserConfig, 14510, m_strUserName)
};

/// A trading line to probe with a test account. It is keyed by the probing host, so a host's lines all share a key.
class QX_API CMonitorLineConfig : public IData {
public:
    std::string m_strIP;
    std::string m_strName;  ///< Of the host.
    std::string m_strUpdateTime;
    std::string m_strTradePlatform;
    std::string m_strCompanyName;  ///< The broker.
    std::string m_strCompanyId;  ///< The broker's code or branch number.
    std::string m_strLineName;
    std::string m_strLineIp;
    double m_dAlarmLimit = kUnsetDouble;  ///< A longer delay sets off the alarm.
    std::string m_strCreateTime;
    std::string m_strTestAccount;
    std::string m_strAccountPassword;  ///< Carried in the clear.
    double m_dTestMoney = kUnsetDouble;  ///< The test account's available funds.
    double m_dTestTime = kUnsetDouble;  ///< The interval between probes.
    int m_nBrokerType = kUnsetInt;

    QX_KEYED_RECORD(CMonitorLineConfig, 14514, m_strIP)
};

/// The result of one probe of a trading line.
class QX_API CMonitorTestAccountInfo : public IData {
public:
    CMonitorLineConfigPtr m_testLineInfo;  ///< Brings the test account's password with it.
    double m_dDelayTime = kUnsetDouble;
    bool m_bTestResult = false;  ///< True if the probe passed.
    double m_dMoneyDiffence = kUnsetDouble;  ///< The difference in funds.
    std::string m_strloginFail;  ///< Why the login failed.

    QX_RECORD(CMonitorTestAccountInfo, 14515)
};

/// The processor and memory limits of one watched service.
class QX_API CMonitorServiceConfigItem : public IData {
public:
    std::string m_strKey;
    double m_dCPULimit = kUnsetDouble;
    double m_dMemLimit = kUnsetDouble;
    int m_nMonitorStatus = kUnsetInt;
    std::string m_strCreateTime;

    QX_KEYED_RECORD(CMonitorServiceConfigItem, 14520, m_strKey)
};

/// The services watched on one host.
class QX_API CMonitorServiceConfig : public IData {
public:
    std::string m_strIP;
    std::vector<CMonitorServiceConfigItemPtr> m_vConfig;

    QX_KEYED_RECORD(CMonitorServiceConfig, 14521, m_strIP)
};

/// One server that the log centre knows of.
class QX_API CLocalConfServerItem : public IData {
public:
    std::string m_itemName;
    std::string m_itemAddr;

    QX_RECORD(CLocalConfServerItem, 14522)
};

/// The log centre's local configuration.
class QX_API CLogCenterLocalConf : public IData {
public:
    std::string m_name;
    std::string m_addr;
    std::vector<CLocalConfServerItem> m_allAddr;

    QX_RECORD(CLogCenterLocalConf, 14523)
};

/// How alarm messages are brought to the user's notice.
class QX_API CMsgSetting : public IData {
public:
    bool m_bShowMsg = true;  ///< Whether a message box appears.
    int m_nTick = 5;  ///< How long the box stays.
    std::string m_strSound = "\xE6\x97\xA0";  ///< Starts as the Chinese word for "none", in UTF-8.
    bool m_bImportant = false;

    QX_RECORD(CMsgSetting, 14524)
};

}  // namespace qxservice
