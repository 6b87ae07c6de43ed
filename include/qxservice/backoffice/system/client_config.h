#pragma once

// How the administration client is set up, and a few small records that go with that.

#include <qxservice/backoffice/fwd.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/framework/record.h>

#include <string>
#include <vector>

namespace qxservice {

/// The settings of the client program as a whole.
class QX_API CItsmClientGlobalInfo : public IData {
public:
    EZqItsmClientMode m_eMode{0};
    std::string m_strUpdateUrl;

    // Whom users contact with feedback.
    std::string m_strFeedBackManager;
    std::string m_strFeedBackPhone;
    std::string m_strFeedBackCall;
    std::string m_strFeedBackMail;
    std::string m_strFeedBackQQ;  ///< An account on the QQ messenger.

    // The mailbox that feedback is sent from.
    std::string m_strFeedBackSenderAccount;
    std::string m_strFeedBackSenderPass;  ///< The password, carried in the clear.
    std::string m_strFeedBackSenderUserName;
    std::string m_strFeedBackMailServer;

    bool m_bAutoChangeServer = true;

    QX_RECORD(CItsmClientGlobalInfo, 12429)
};

/// Identifies a client program and its installer.
class QX_API CItsmClientVersionInfo : public IData {
public:
    std::string m_strExeNameMain;
    std::string m_strExeName;
    std::string m_strProductName;
    std::string m_strRegion;
    std::string m_strInstallerFile;
    std::string m_strAddress;

    QX_RECORD(CItsmClientVersionInfo, 12430)
};

/// The part of a client's local configuration that holds for all its servers.
class QX_API CItsmClientLocalConfGlobal : public IData {
public:
    int m_nConfigVersion = -1;
    bool m_bModLock = false;  ///< The lock on modification.
    int m_nLockTime = 30;
    bool m_bInstitutionPrefix = false;
    std::string m_strLastUpdateTime;
    bool m_bCombineUserInMultiServers = false;
    std::string m_strVoice;
    int m_nShowTime = 5;
    bool m_bStopSystemStatusAlarm = true;

    // Import and export.
    bool m_bAuto = false;  ///< Run at intervals of m_nAutoSecond.
    int m_nAutoSecond = 30;
    bool m_bTimer = false;  ///< Run at m_strTimerTime.
    std::string m_strTimerTime;
    std::vector<CItsmUserImportExportInfoPtr> m_vExportInfo;

    QX_RECORD(CItsmClientLocalConfGlobal, 12431)
};

/// One of a server's addresses, under a name.
class QX_API CItsmClientLocalConfServerItem : public IData {
public:
    std::string m_itemName;
    std::string m_itemAddr;

    QX_RECORD(CItsmClientLocalConfServerItem, 12432)
};

/// A server in a client's local configuration, with every address for it and for its log files.
class QX_API CItsmClientLocalConfServer : public IData {
public:
    std::string m_name;
    std::string m_addr;
    std::vector<CItsmClientLocalConfServerItem> m_allAddr;
    std::string m_strLogFileAddr;
    std::vector<CItsmClientLocalConfServerItem> m_vLogFileAllAddr;

    QX_RECORD(CItsmClientLocalConfServer, 12433)
};

/// A client's whole local configuration.
class QX_API CItsmClientLocalConf : public IData {
public:
    CItsmClientLocalConfGlobal m_global;
    std::vector<CItsmClientLocalConfServer> m_servers;

    QX_RECORD(CItsmClientLocalConf, 12434)
};

/// The general part of a user's configuration.
class QX_API CItsmClientUserConfGlobal : public IData {
public:
    int m_nConfigVersion = -1;
    bool m_bModLock = false;  ///< The lock on modification.
    int m_nLockTime = 0;

    QX_RECORD(CItsmClientUserConfGlobal, 12435)
};

/// A user's display settings for products and for each kind of account: an interval between refreshes ("Fresh") and a
/// switch for what is shown.
class QX_API CItsmClientSettingInfo : public IData {
public:
    int m_nProductFreshSeconds = 60;
    bool m_bProductShowBlockUp = true;
    int m_nFutureAccountFreshSeconds = 60;
    bool m_bFutureAccountShowBlockUp = true;
    int m_nStockAccountFreshSeconds = 60;
    bool m_bStockAccountShowBlockUp = true;
    int m_nCreditAccountFreshSeconds = 60;
    bool m_bCreditAccountShowBlockUp = true;
    int m_nNew3DAccountFreshSeconds = 60;
    bool m_bNew3DAccountShowBlockUp = true;
    int m_nSHOAccountFreshSeconds = 60;
    bool m_bSHOAccountShowBlockUp = true;

    QX_RECORD(CItsmClientSettingInfo, 12436)
};

/// A user's whole client configuration.
class QX_API CItsmClientUserConf : public IData {
public:
    CItsmClientUserConfGlobal m_global;
    CItsmClientSettingInfo m_setting;

    QX_RECORD(CItsmClientUserConf, 12437)
};

/// A server that a client is configured with, in short form.
class QX_API CItsmClientConfServerInfo : public IData {
public:
    std::string m_name;
    std::string m_addr;

    QX_RECORD(CItsmClientConfServerInfo, 12338)
};

/// A text for the client's export.
class QX_API CItsmClientExportInfo : public IData {
public:
    std::string m_strInfo;

    QX_RECORD(CItsmClientExportInfo, 12334)
};

/// A prompt shown in the trading interface.
class QX_API CItsmTradeInterfacePromptInfo : public IData {
public:
    EZqSystemMsgTradeType m_eType{0};
    std::string m_strMsgContent;

    QX_RECORD(CItsmTradeInterfacePromptInfo, 12422)
};

/// An extension module ("Interface") that a user runs for an account. It has nothing to do with the user interface.
class QX_API CUserInterfaceInfo : public IData {
public:
    std::string m_strInterfaceName;
    std::string m_strUserName;
    std::string m_strAccountKey;  ///< The funds account.
    std::string m_strMac;
    std::string m_strIP;  ///< The source address, with its port.
    std::string m_strStock;  ///< The instrument on the main chart.
    int m_nAutoBalance = kUnsetInt;  ///< The time of automatic balancing, not an amount.
    int m_nStartTime = kUnsetInt;
    bool m_bRun = false;  ///< Whether it is running now.
    bool m_bForceStoped = false;
    std::string m_strGuid;  ///< The source's GUID.

    QX_KEYED_RECORD(CUserInterfaceInfo, 12408, m_strInterfaceName, m_strUserName, m_strAccountKey, m_strMac, m_strGuid)
};

}  // namespace qxservice
