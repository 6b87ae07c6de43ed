#pragma once

// Mail notification, messages within the system, feedback, import and export jobs, and the general query.

#include <qxservice/backoffice/fwd.h>
#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/framework/record.h>

#include <string>
#include <vector>

namespace qxservice {

/// A mail server and the mailbox that notifications are sent from.
class QX_API CItsmSmtpSettingInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strIp;
    int m_nPort = kUnsetInt;
    std::string m_strEmail;
    std::string m_strPwd;  ///< Carried in the clear.

    QX_KEYED_RECORD(CItsmSmtpSettingInfo, 12285, m_nId)
};

/// One recipient of notification mail.
class QX_API CItsmReceiverItemInfo : public IData {
public:
    int m_nId = kUnsetInt;
    int m_nSmtpSettingId = kUnsetInt;  ///< The m_nId of the CItsmSmtpSettingInfo to send through.
    std::string m_strReceiver;  ///< The recipient's name.
    std::string m_strEmail;

    QX_KEYED_RECORD(CItsmReceiverItemInfo, 12287, m_nId)
};

/// Who is mailed when something goes wrong.
class QX_API CItsmEmailReceiverInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::vector<CItsmReceiverItemInfoPtr> m_sysReceiver;  ///< Told of system faults.
    std::vector<CItsmReceiverItemInfoPtr> m_traderReceiver;  ///< Told of abnormal trading.

    QX_KEYED_RECORD(CItsmEmailReceiverInfo, 12286, m_nId)
};

/// A user as an addressee of risk-control mail. It has no key.
class QX_API CItsmUserRCEmailInfo : public IData {
public:
    int m_nId = kUnsetInt;  ///< The user's id.
    std::string m_strUserName;
    std::string m_strRoleName;  ///< The category of role.
    std::string m_strInstitutionName;
    std::string m_strMailAddress;
    std::string m_strDepartmentName;
    int m_nInstitutionId = kUnsetInt;
    int m_nDepartmentId = kUnsetInt;

    QX_RECORD(CItsmUserRCEmailInfo, 12345)
};

/// Chooses what risk-control and system mails contain.
class QX_API CItsmRCEmailSettingContentInfo : public IData {
public:
    bool m_bRCNetValueMonitor = false;
    bool m_bRCInvestMonitor = false;
    bool m_bRCMsgDetailMonitor = false;  ///< Details of the risk controls that trades have triggered.
    bool m_bRCStaticMonitor = false;  ///< Details of static risk monitoring.
    bool m_bSysQouter = false;  ///< Faults in market data.
    bool m_bSysProcess = false;
    bool m_bSysCPU = false;
    bool m_bSysMem = false;
    bool m_bSysNet = false;
    bool m_bSysDisk = false;

    QX_RECORD(CItsmRCEmailSettingContentInfo, 12366)
};

/// A message to chosen users within the system, which stands until its end time. It is keyed by its sender and that
/// period, whatever it says and whoever receives it.
class QX_API CStationMessage : public IData {
public:
    int m_nSenderId = kUnsetInt;
    std::string m_strSenderName;
    std::string m_strSendDate;
    std::string m_strSendTime;
    std::string m_strEndDate;
    std::string m_strEndTime;
    std::vector<std::string> m_receivers;
    std::string m_strMsgTitle;
    std::string m_strMsgContent;
    std::string m_strIPAddress;
    std::string m_strMACAddress;

    QX_KEYED_RECORD(CStationMessage, 12383, m_nSenderId, m_strSendDate, m_strSendTime, m_strEndDate, m_strEndTime)
};

/// The message that users in certain roles are sent when a condition arises. The condition alone is the key.
class QX_API CStationRemindMessage : public IData {
public:
    EZQStationRemindConditionType m_eCondition{-1};
    std::vector<std::string> m_roleTypes;
    std::string m_strMsgTitle;
    std::string m_strMsgContent;

    QX_KEYED_RECORD(CStationRemindMessage, 12401, m_eCondition)
};

/// Feedback from a user, and how to reach that user.
class QX_API CUserFeedBack : public IData {
public:
    std::string m_strRecTime;  ///< When it was received.
    std::string m_strUserName;
    std::string m_strContent;
    std::vector<std::string> m_strImage;  ///< Screenshots, one to an element.
    std::string m_strPhoneNum;  ///< A mobile number.
    std::string m_strQQ;  ///< An account on the QQ messenger.
    std::string m_strEmail;

    QX_KEYED_RECORD(CUserFeedBack, 12399, m_strRecTime, m_strUserName)
};

/// How users can reach a manager. For an institution, see CItsmManagerInfo.
class QX_API CManagerInfo : public IData {
public:
    std::string m_strManagerName;
    std::string m_strPhoneNum;
    std::string m_strMoPhoneNum;  ///< A mobile number.
    std::string m_strQQ;  ///< An account on the QQ messenger.
    std::string m_strEmail;
    std::string m_strPublicName;
    bool m_bPublicType = true;  ///< The mode in which the details are displayed.
    std::string m_strPublicText;

    QX_KEYED_RECORD(CManagerInfo, 12400, m_strManagerName)
};

/// One item that an import or export job stores.
class QX_API CItsmUserImportExportContent : public IData {
public:
    int m_nId = kUnsetInt;
    int m_nCategoryid = kUnsetInt;
    EZQImportExportType m_eType{0};
    bool m_nStatus = false;  ///< Not an integer, despite the prefix.
    std::string m_strContent;
    std::string m_strCategoryName;

    QX_KEYED_RECORD(CItsmUserImportExportContent, 12386, m_nId, m_nCategoryid)
};

/// A job that imports or exports user data, by hand or on a schedule.
class QX_API CItsmUserImportExportInfo : public IData {
public:
    int m_nId = kUnsetInt;
    int m_nImportExport = kUnsetInt;  ///< Which of the two it does.
    std::string m_strUser;  ///< Who last changed the job.
    bool m_bUse = false;  ///< Whether it is enabled.
    std::string m_strFilePath;
    std::string m_strOperateTime;  ///< Of the last run, as is the status.
    int m_nOperateStatus = kUnsetInt;
    bool m_bAuto = false;  ///< Run at intervals of m_nAutoSecond.
    int m_nAutoSecond = kUnsetInt;
    bool m_bTimer = false;  ///< Run at m_strTimerTime.
    std::string m_strTimerTime;
    std::vector<CItsmUserImportExportContentPtr> m_vContent;

    QX_KEYED_RECORD(CItsmUserImportExportInfo, 12385, m_nId)
};

/// Asks the back office for records of one type, a page at a time.
class QX_API CItsmQueryDataReq : public IData {
public:
    int metaType = kUnsetInt;  ///< The type id of the records wanted.
    std::string key;  ///< For removing duplicates. The request itself has no key.
    CAccountInfoPtr account;
    std::string m_startDate;
    std::string m_endDate;
    std::string m_strTag;  ///< Additional information.
    int m_pageNum = kUnsetInt;  ///< Which page; not a pointer.
    int m_nOnePageNum = kUnsetInt;  ///< Rows to a page.
    std::string m_nodeName;  ///< The node to ask, in a distributed system.
    int m_startLimit = kUnsetInt;
    int m_nCount = kUnsetInt;
    std::vector<IDataPtr> m_datas;  ///< Advanced conditions: see CAdvancedQueryData.

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_RECORD(CItsmQueryDataReq, 12201)
};

/// One condition of an advanced query.
class QX_API CAdvancedQueryData : public IData {
public:
    std::string m_strFieldName;  ///< The column to test.
    std::string m_strKey;  ///< The keyword to compare it with.
    EZQAdvancedQueryCondition m_eCondition{0};
    std::vector<IDataPtr> m_vDatas;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_RECORD(CAdvancedQueryData, 12428)
};

/// Carries any BSON document where a record is needed.
class QX_API CItsmBsonData : public IData {
public:
    bson::BSONObj m_data;

    QX_RECORD(CItsmBsonData, 12414)
};

}  // namespace qxservice
