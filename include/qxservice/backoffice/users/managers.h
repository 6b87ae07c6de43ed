#pragma once

// Institutions, their departments, and how many accounts, users and connections each may have.
//
// Auth in a type name here is a quota. The ways into the platform go by these names in all the headers about users:
//
//     OrderService             the order interface
//     OrderNum                 connections to it by file; with Socket or Sock, by network
//     Api                      the programmatic trading interface
//     Ctp, Proxy               the transparent proxy
//     Lq, TradeLinkageQuote    the function-extension module
//     Wyn                      the WYN trading channel, by socket or by DBF file
//     FuncService(Order)       trading through functions
//     IndexAuth, ModelUser     the editor for strategy models
//     MiniLzr                  the mini terminal, which also has a research edition
//     LinuxLzr                 the Linux terminal

#include <qxservice/backoffice/fwd.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/framework/record.h>

#include <string>

namespace qxservice {

/// An institution, and how to reach it.
class QX_API CItsmManagerInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strName;
    EZqPbManagerType m_eType{6};
    std::string m_strContactPersion;
    std::string m_strContactAddress;
    std::string m_strMobileNumber;
    std::string m_strMailAddress;
    int m_nCreatorId = 1;
    std::string m_strCreator = "admin";
    std::string m_strCreateTime;
    std::string m_strUpdateTime;
    std::string m_strRemark;
    int m_nUserId = kUnsetInt;  ///< The institution's own user, named by m_strUserName.
    std::string m_strUserName;
    std::string m_strShortName;
    std::string m_strTel;  ///< A landline.
    EZqCertificateType m_eCertificateType{-1};  ///< The kind of document that identifies it.
    std::string m_strCertificateNum;

    QX_KEYED_RECORD(CItsmManagerInfo, 12247, m_nId)
};

/// A department, and its place in the tree of departments.
class QX_API CItsmDepartmentInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strName;
    int m_nParentId = kUnsetInt;
    std::string m_strParentName;
    int m_nManagerId = kUnsetInt;
    std::string m_strManagerName;
    std::string m_strContactPersion;
    std::string m_strContactAddress;
    std::string m_strMobileNumber;
    std::string m_strMailAddress;
    int m_nCreatorId = kUnsetInt;
    std::string m_strCreator = "admin";
    std::string m_strCreateTime;
    std::string m_strUpdateTime;
    std::string m_strRemark;

    QX_KEYED_RECORD(CItsmDepartmentInfo, 12336, m_nId)
};

/// How many accounts of each kind are allowed.
class QX_API CItsmManagerAccountAuthInfo : public IData {
public:
    int future = kUnsetInt;
    int stock = kUnsetInt;
    int credit = kUnsetInt;
    int option = kUnsetInt;  ///< Stock options.
    int hgt = kUnsetInt;
    int three = kUnsetInt;  ///< The New Third Board (NEEQ).
    int futureOption = kUnsetInt;
    int gold = kUnsetInt;

    QX_RECORD(CItsmManagerAccountAuthInfo, 12250)
};

/// How many users of each role are allowed.
class QX_API CItsmManagerUserAuthInfo : public IData {
public:
    int interest = kUnsetInt;  ///< Independent investment advisers.
    int manager = kUnsetInt;  ///< Investment managers.
    int counselor = kUnsetInt;  ///< Investment advisers.
    int memberOrder = kUnsetInt;  ///< Staff who accept orders.
    int trader = kUnsetInt;
    int queriers = kUnsetInt;  ///< Staff who run queries.
    int closers = kUnsetInt;  ///< Staff who close positions.
    int riskcontroller = kUnsetInt;
    int approvaler = kUnsetInt;  ///< Approvers.
    int opener = kUnsetInt;  ///< Staff who open accounts.
    int accountant = kUnsetInt;
    int independent_trader = kUnsetInt;
    int maintenance = kUnsetInt;  ///< Operations staff.

    QX_RECORD(CItsmManagerUserAuthInfo, 12251)
};

/// How many connections or logins are allowed by each way into the platform.
class QX_API CItsmManagerServerAuthInfo : public IData {
public:
    int orderNum = kUnsetInt;
    int apiNum = kUnsetInt;
    int ctpNum = kUnsetInt;
    int mobileNum = kUnsetInt;
    int lqIndexNum = kUnsetInt;
    int wynSocketNum = kUnsetInt;
    int wynDBFNum = kUnsetInt;
    int orderSocketNum = kUnsetInt;
    int miniLzrLoginNum = kUnsetInt;
    int researchMiniLzrLoginNum = kUnsetInt;
    int linuxLzrLoginNum = kUnsetInt;

    QX_RECORD(CItsmManagerServerAuthInfo, 12267)
};

/// A whole set of quotas, for an institution or a department.
class QX_API CItsmManagerAuthParseInfo : public IData {
public:
    int product = kUnsetInt;  ///< How many products are allowed.
    CItsmManagerAccountAuthInfoPtr account;
    CItsmManagerUserAuthInfoPtr users;
    CItsmManagerServerAuthInfoPtr server;
    int department = kUnsetInt;  ///< How many departments, although its label says products.

    QX_RECORD(CItsmManagerAuthParseInfo, 12249)
};

/// Gives an institution its quotas.
class QX_API CItsmManagerAuthInfo : public IData {
public:
    int m_nId = kUnsetInt;  ///< The institution.
    CItsmManagerAuthParseInfoPtr m_AuthInfo;

    QX_KEYED_RECORD(CItsmManagerAuthInfo, 12248, m_nId)
};

/// Gives a department its quotas.
class QX_API CItsmDepartmentAuthInfo : public IData {
public:
    int m_nId = kUnsetInt;  ///< The department.
    CItsmManagerAuthParseInfoPtr m_AuthInfo;

    QX_KEYED_RECORD(CItsmDepartmentAuthInfo, 12335, m_nId)
};

/// The quotas of a sub-institution. The record does not say which one.
class QX_API CItsmSubManagerInfo : public IData {
public:
    // Accounts.
    int m_nFutureAcc = kUnsetInt;
    int m_nStockAcc = kUnsetInt;
    int m_nCreditAcc = kUnsetInt;
    int m_nStockOptionAcc = kUnsetInt;
    int m_nFutureOptionAcc = kUnsetInt;
    int m_nN3BAcc = kUnsetInt;  ///< The New Third Board (NEEQ).
    int m_nHGTAcc = kUnsetInt;

    // Users, in the roles of CItsmManagerUserAuthInfo. m_nIndependentTrader follows at the end.
    int m_nIndepent = kUnsetInt;  ///< Independent investment advisers.
    int m_nAdvisor = kUnsetInt;
    int m_nManager = kUnsetInt;  ///< Investment managers.
    int m_nQueryer = kUnsetInt;
    int m_nRCer = kUnsetInt;  ///< Risk controllers.
    int m_nCloser = kUnsetInt;
    int m_nAccepter = kUnsetInt;  ///< Staff who accept orders.
    int m_nTrader = kUnsetInt;

    // Other quotas.
    int m_nProduct = kUnsetInt;
    int m_nOrderService = kUnsetInt;
    int m_nAPI = kUnsetInt;
    int m_nCtpServiceNum = 0;
    int m_nIndependentTrader = kUnsetInt;

    QX_RECORD(CItsmSubManagerInfo, 12277)
};

/// How much of the platform is in use now.
class QX_API CItsmBaseInfoStatistics : public IData {
public:
    int m_nCurProductNum = 0;
    int m_nCurAccountNum = 0;
    int m_nCurOrderServiceNum = 0;
    int m_nCurTraderApiNum = 0;
    int m_nCurCtpServiceNum = 0;
    int m_nCurStkCompanyNum = 0;  ///< Securities companies.
    int m_nCurFtCompanyNum = 0;  ///< Futures companies.
    int m_nCurUserNum = 0;
    /// A limit, unlike the rest: the most sub-accounts that an account may be split into.
    int m_nAllowSubAccountNum = 0;
    int m_nCurMobileNum = 0;
    int m_nOnlineUserNum = 0;
    int m_nCurFuncServiceOrderNum = 0;  ///< Users who trade through functions.
    int m_nCurIndexAuthNum = 0;  ///< Users who write strategy models.
    int m_nLqUsedNum = 0;
    int m_nTriggerNum = 0;  ///< Users of batches of orders prepared in advance.
    int m_nCurT0AuthUserNum = 0;  ///< Users authorised for same-day (T+0) trading.

    QX_RECORD(CItsmBaseInfoStatistics, 12254)
};

}  // namespace qxservice
