#pragma once

// The requests that read and change monitoring data, and the entries of the monitoring logs.

#include <qxservice/baserecords/enums.h>
#include <qxservice/framework/record.h>
#include <qxservice/monitor/fwd.h>

#include <string>
#include <vector>

namespace qxservice {

/// Asks for the stored records of one type within a range of dates.
class QX_API CMonitorQueryDataReq : public IData {
public:
    int metaType = kUnsetInt;  ///< The type id of the records wanted.
    std::string key;  ///< The primary key by which duplicates are dropped. The request itself has no key.
    std::string m_startDate;
    std::string m_endDate;
    std::string m_strTag;  ///< Additional information.

    QX_RECORD(CMonitorQueryDataReq, 14500)
};

/// Asks to apply one operation to the records that it carries. Those stay out of its log text.
class QX_API CMonitorOperateDataReq : public IData {
public:
    int metaType = kUnsetInt;  ///< The type id of the records; m_datas is not checked against it.
    EZqDataOperation m_op{0};
    std::vector<IDataPtr> m_datas;
    std::string m_strTag;  ///< A remark.

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_RECORD(CMonitorOperateDataReq, 14501)
};

/// An entry in the log of system starts.
class QX_API CSystemStartLogsInfo : public IData {
public:
    std::string m_strIPAddress;
    std::string m_strTime;
    std::string m_strHostName;
    std::string m_strProcessDesc;
    std::string m_strLogLevel;
    std::string m_strLogContent;
    int m_nId = kUnsetInt;

    QX_KEYED_RECORD(CSystemStartLogsInfo, 14511, m_nId)
};

/// An entry that a service wrote to the log while running.
class QX_API CSystemRunLogsInfo : public IData {
public:
    std::string m_strIPAddress;
    std::string m_strTime;
    std::string m_strHostName;
    std::string m_strService;
    std::string m_strProcessDesc;
    std::string m_strLogTypeid;
    std::string m_strLogLevel;
    std::string m_strLogContent;
    int m_nId = kUnsetInt;

    QX_KEYED_RECORD(CSystemRunLogsInfo, 14512, m_nId)
};

/// An entry in the log of terminal logins, failed ones included.
class QX_API CTerminalLoginInfo : public IData {
public:
    std::string m_strUser;
    std::string m_strIPAddress;
    std::string m_strTime;
    std::string m_strHostName;
    int m_nAction = kUnsetInt;
    int m_nAgent = kUnsetInt;  ///< The kind of terminal.
    std::string m_strVersion;
    std::string m_strSourceAdress;
    std::string m_strMac;
    std::string m_strDiskSerialNumber;
    std::string m_strResult;
    std::string m_strReason;  ///< Why it failed.
    int m_nId = kUnsetInt;

    QX_KEYED_RECORD(CTerminalLoginInfo, 14513, m_nId)
};

}  // namespace qxservice
