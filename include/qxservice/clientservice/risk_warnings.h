#pragma once

// Risk-control alarms, the warnings that users are shown, and the record of having shown them.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/clientservice/fwd.h>
#include <qxservice/framework/record.h>

#include <string>
#include <vector>

namespace qxservice {

/// An alarm that a risk-control rule raised. Every field but m_strRiskLog and m_strUserName is in the key.
class QX_API CRiskControlRecord : public IData {
public:
    std::string m_strActKey;
    std::string m_strRiskRange;  ///< The rule's scope.
    std::string m_strRiskType;
    std::string m_strRiskName;
    std::string m_strRiskExplain;
    std::string m_strRiskLog;  ///< The details.
    std::string m_strLocalInfo;  ///< The site.
    std::string m_strTime;
    std::string m_strReportType;  ///< The kind of alarm.
    int m_nId = 0;
    std::string m_strUserName;

    QX_KEYED_RECORD(CRiskControlRecord, 9001, m_strActKey, m_strRiskRange, m_strRiskType, m_strRiskName,
                    m_strRiskExplain, m_strLocalInfo, m_strTime, m_strReportType, m_nId)
};

/// An account's breach of a risk-control (RC) rule.
class QX_API CRCGroupRecord : public IData {
public:
    CAccountInfoPtr m_account;
    int m_nId = 0;
    std::string m_strDate;
    std::string m_strTime;
    int m_nRiskType = kUnsetInt;
    std::string m_strRiskLog;  ///< The details.

    QX_KEYED_RECORD(CRCGroupRecord, 9020, m_account, m_nId, m_strDate, m_strTime, m_nRiskType)
};

/// The risk warning set up for an instrument or a category of instruments. m_nId is no part of its key.
class QX_API CFundRiskWarningInfo : public IData {
public:
    int m_nId = 0;
    std::string m_strExchangeID;
    std::string m_strInstrumentID;
    long long m_lUpdateTime = kUnsetLongLong;
    std::string m_strUpdater;
    int m_nStatus = 0;
    std::string m_strRemark;
    std::string m_strMsg;
    bool m_bRemindOnce = false;  ///< Not shown again once it has been confirmed.
    ERiskSource m_eRiskSource{1};
    std::string m_strSourceName;
    ERiskCategory m_eRiskCategory{0};
    int m_nCategoryId = -1;
    std::vector<std::string> m_vecCategoryCodeKey;  ///< The category's instruments, each as market and code.
    bool m_bEncryption = false;  ///< Whether m_strMsg and m_strRemark are encrypted.
    std::string m_strCategoryName;
    ERiskDisplay m_eDisplayMode{1};
    std::string m_strDisclaimer;
    double m_dEntrustDeviatePrice = 0.0;  ///< The order price's deviation from the latest reference price.
    double m_dPriceFluctuations = 0.0;  ///< The absolute price move, measured against the price tick.

    QX_KEYED_RECORD(CFundRiskWarningInfo, 9024, m_strExchangeID, m_strInstrumentID, m_eRiskSource, m_eRiskCategory,
                    m_nCategoryId)
};

/// Notes that a user was shown a trading risk warning, and how they answered.
class QX_API CTradeRiskWarningRecord : public IData {
public:
    int m_nId = 0;
    std::string m_strUserName;
    std::string m_strCode;  ///< The warning's code.
    std::string m_strClientVersion;
    std::string m_strMacAddress;
    std::string m_strIPAddress;
    long long m_nTime = kUnsetLongLong;
    bool m_bRemindAgain = false;
    bool m_bConfirmed = false;
    std::string m_strMsg;

    QX_KEYED_RECORD(CTradeRiskWarningRecord, 9034, m_nId, m_strUserName, m_strCode, m_nTime)
};

/// Pairs a shareholder permission with its hint.
class QX_API CStockHolderAuth : public IData {
public:
    std::string m_strHolderCode;  ///< The code of the permission, not of a shareholder.
    std::string m_strHolderName;  ///< The name of the permission.
    std::string m_strUpdateTime;
    std::string m_strUpdater;
    std::string m_strContent;  ///< The text of the hint.
    std::string m_strRemark;
    std::string m_strHintFrequency;  ///< As dd-HH-mm.
    std::vector<std::string> m_vecAccountKeys;
    int m_nAuthType = 0;

    QX_KEYED_RECORD(CStockHolderAuth, 9035, m_strHolderCode, m_strHolderName)
};

/// Notes that a user was shown a hint on logging in.
class QX_API CLoginRiskHintRecord : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strUserName;
    int m_nUserRoleType = kUnsetInt;
    std::string m_strVersion;  ///< The client's version.
    std::string m_strMac;
    std::string m_strIp;
    std::string m_strHintTime;
    std::string m_strHolderCode;  ///< The permission concerned: see CStockHolderAuth.

    QX_KEYED_RECORD(CLoginRiskHintRecord, 9036, m_nId, m_strHolderCode)
};

/// A stock that is under close monitoring for a period.
class QX_API CFundRiskStockInfo : public IData {
public:
    std::string m_strStockCode;
    std::string m_strStockName;
    std::string m_strExchangeType;
    std::string m_strKeyMonitorStockType;  ///< The kind of monitoring; "key" means close here.
    std::string m_strMonitorStartDate;
    std::string m_strMonitorEndDate;

    QX_KEYED_RECORD(CFundRiskStockInfo, 9043, m_strStockCode, m_strExchangeType)
};

}  // namespace qxservice
