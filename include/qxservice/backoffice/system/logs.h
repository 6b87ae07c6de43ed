#pragma once

// The entries of the back office's logs, and reserved system messages. These records carry logs as data and write no
// log text themselves.

#include <qxservice/backoffice/fwd.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/framework/record.h>

#include <string>

namespace qxservice {

/// An entry in a machine's system log. Its level is in the key, and its machine is not.
class QX_API CItsmSystemLogInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strMachineInfo;
    int m_nLevel = kUnsetInt;
    std::string m_strDateTime;
    std::string m_strContent;

    QX_KEYED_RECORD(CItsmSystemLogInfo, 12256, m_nId, m_nLevel)
};

/// An entry in the log of a running service. Its whole content is in the key, and its service is not.
class QX_API CItsmSystemRunLogInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_service;
    std::string m_content;
    std::string m_time;
    std::string m_typeid;  ///< The kind of log, not a record type id.
    std::string m_logLevel;
    std::string m_user;
    std::string m_account;
    std::string m_peerAddr;

    QX_KEYED_RECORD(CItsmSystemRunLogInfo, 12315, m_nId, m_content)
};

/// An audit entry of the log manager: who logged in or operated on a table, from where and with what result.
class QX_API CItsmLogMgrLogInfo : public IData {
public:
    int m_nId = kUnsetInt;
    int m_nBuilderId = kUnsetInt;  ///< The user who acted.
    std::string m_strBuilderName;
    std::string m_strBuildTime;  ///< When it happened.
    std::string m_strObjTable;  ///< The database table operated on.
    int m_nAction = kUnsetInt;
    std::string m_strIpAddr;
    bool m_bOutCome = false;  ///< The result of the login.
    std::string m_strReason;
    std::string m_strSql;
    int m_nAgent = kUnsetInt;  ///< The type of terminal.
    std::string m_strMac;
    std::string m_strVersion;
    std::string m_strSessionKey;  ///< Carried in the clear.
    int m_nInstitutionId = kUnsetInt;
    std::string m_strInstitutionName;
    std::string m_strDiskSerialNumber;
    std::string m_strServerName;
    std::string m_strServerIP;
    bool m_bVirtual = false;  ///< The user was on a virtual machine.
    std::string m_strLoginNode;

    QX_KEYED_RECORD(CItsmLogMgrLogInfo, 12257, m_nId)
};

/// An entry in the log of users' operations. It has an id but no key.
class QX_API CItsmOperationLogInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strBuildTime;  ///< When the entry was made.
    std::string m_strIp;
    int m_nUserId = kUnsetInt;
    std::string m_strUser;
    std::string m_strOp;  ///< The kind of operation.
    std::string m_strOpLog;
    std::string m_strResult;
    int m_nInstitutionId = kUnsetInt;
    std::string m_operationTag;
    std::string m_strOpSql;

    QX_RECORD(CItsmOperationLogInfo, 12312)
};

/// An entry for an operation on a portfolio ("PF").
class QX_API CItsmPFOperationLogInfo : public CItsmOperationLogInfo {
public:
    EPortfolioType m_ePortfolioType{0};
    std::string m_strPortfolioName;  ///< Serves for asset units and for intraday round-trip trading alike.

    QX_RECORD(CItsmPFOperationLogInfo, 12394)
};

/// A reserved system message. It has no key.
class QX_API CItsmReserveMessageInfo : public IData {
public:
    int m_nId = kUnsetInt;  ///< Not in use for now.
    std::string m_strMsg;
    EZqSystemReservedMsgType m_eType{0};  ///< Left unfilled for now.
    std::string m_strTime;  ///< When it was last updated.
    std::string m_strMsgContent;  ///< The details behind m_strMsg.

    QX_RECORD(CItsmReserveMessageInfo, 12310)
};

/// Pairs a user with a type of reserved message.
class QX_API CItsmReserveMessageInfoLog : public IData {
public:
    int m_nUserId = kUnsetInt;
    EZqSystemReservedMsgType m_eType{0};

    QX_RECORD(CItsmReserveMessageInfoLog, 12423)
};

}  // namespace qxservice
