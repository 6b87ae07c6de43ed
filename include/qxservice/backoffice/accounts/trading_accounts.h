#pragma once

// Trading accounts as the back office administers them, and what each is allowed to do.

#include <qxservice/backoffice/fwd.h>
#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/permissions.h>
#include <qxservice/framework/record.h>
#include <qxservice/riskcontrol/fwd.h>

#include <map>
#include <string>
#include <vector>

namespace qxservice {

/// An account with its owners, connection and templates. The linked user is part of the key, so one account can have
/// several of these.
class QX_API CItsmAccountInfo : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    int m_nAdminID = kUnsetInt;  ///< The institution that owns the account, not an administrator.
    std::string m_strAdmin;  ///< That institution's name.
    int m_nProductId = kUnsetInt;
    std::string m_strProductName;
    int m_nCreateUserID = kUnsetInt;
    std::string m_strCreateUser;
    std::string m_strCreateTime;
    bool m_bEnable = true;
    std::string m_strPlatformName;
    int m_nIdcLineID = kUnsetInt;  ///< The network line that it trades over.
    std::string m_strIdcLineName;
    bool m_bHasSubAccount = false;
    std::string m_strBusiDepartment;  ///< The broker's branch.
    std::string m_strBusiDepartmentMgr;  ///< The contact at that branch.
    int m_nDepartmentId = kUnsetInt;
    std::string m_strDepartmentName;
    int m_nUserId = kUnsetInt;  ///< The user linked to the account.
    std::string m_strUserName;
    std::string m_strRemarks;
    std::string m_strDepartmentNum;  ///< The number of the branch, not of the department above.
    bool m_bInstantMode = false;  ///< Whether high-speed trading is on.
    int m_nUserTemplateId = kUnsetInt;
    std::string m_strOrderAccount;
    std::string m_strOrderPassword;  ///< Written to BSON as it stands; never logged.
    int m_nAlgoPermTempId = kUnsetInt;  ///< Its CItsmAlgoPermTemplate.
    std::string m_strAlgoPermTempName;
    int m_nFeeTempeId = kUnsetInt;  ///< Its fee template.

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_KEYED_RECORD(CItsmAccountInfo, 12203, m_accountInfo, m_nUserId)
};

/// The reply to a query for the funds of accounts.
class QX_API CItsmAccountsDetailResp : public IData {
public:
    std::vector<CAccountDetailPtr> m_accountDetails;

    QX_RECORD(CItsmAccountsDetailResp, 12223)
};

/// One row of an export of account funds.
class QX_API CItsmAccountDetailExportData : public IData {
public:
    double m_dEBalance = kUnsetDouble;  ///< Equity at current prices.
    double m_dAvailCap = kUnsetDouble;  ///< Available funds.
    double m_dOccupyMargin = kUnsetDouble;  ///< Margin in use.
    double m_dIOGold = kUnsetDouble;  ///< Deposits and withdrawals, net. It has nothing to do with gold.
    double m_dPositionProfit = kUnsetDouble;
    double m_dMortgage = kUnsetDouble;  ///< The amount last pledged.
    double m_dCloseProfit = kUnsetDouble;
    double m_dBBalance = kUnsetDouble;  ///< Equity at the start of the period.
    double m_dCommission = kUnsetDouble;
    std::string m_strDate;  ///< The start date.
    std::string m_priKey_tag;  ///< The row's index.
    double m_dRisk = kUnsetDouble;  ///< The degree of risk.
    double m_dClientBalance = kUnsetDouble;
    double m_dDeposit = kUnsetDouble;
    double m_dWithdraw = kUnsetDouble;

    QX_KEYED_RECORD(CItsmAccountDetailExportData, 12263, m_priKey_tag)
};

/// Tells other services about an account, its rules and its funds.
class QX_API CItsmNotifyAccountInfo : public IData {
public:
    CAccountInfoPtr m_pAccount;
    CFtConfigAccountPtr m_pFtConfigAccount;
    CAccountDetailPtr m_pDetail;
    std::vector<IDataPtr> m_pAccountBW;  ///< Further records, of any type.
    std::map<std::string, CSettlementRateInfoConfig> m_accountSetRates;  ///< Settlement rates, by name.
    int m_nMainAccountId = -1;
    int m_nSubAccountId = -1;
    int m_nInstitutionId = -1;

    QX_RECORD(CItsmNotifyAccountInfo, 12360)
};

/// Asks to migrate accounts to a different trading platform and broker.
class QX_API CAccountPlatformChangeInfo : public IData {
public:
    std::vector<CAccountInfoPtr> m_accounts;
    int m_fromPlatformId = kUnsetInt;
    int m_toPlatformId = kUnsetInt;
    bool m_bCancelCmd = false;
    std::string m_fromBrokerId;
    std::string m_toBrokerId;

    QX_RECORD(CAccountPlatformChangeInfo, 12415)
};

/// The algorithms and ways of trading that an account may use. Each int is a switch that allows one.
class QX_API CAccountAlgoRange : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::vector<CAlgoTradeTypePtr> m_mTradeAlgoRange;  ///< The algorithms: a list, despite the prefix.
    int m_nUseAlgoTrade = 1;
    int m_nUseModleTrade = 1;  ///< Model trading.
    int m_nUseBjMarketTrade = 1;  ///< Trading on the Beijing exchange.
    int m_nInputDeal = 0;  ///< Entering deals by hand.
    int m_nUseStkOptionFileTrade = 0;  ///< Stock-option orders from a file.
    int m_nUseStkOptionCSVTrade = 0;  ///< Stock-option orders prepared in advance, in CSV.
    int m_nUseStkOptionDBFTrade = 0;  ///< Stock-option orders prepared in advance, in batches.
    int m_nUseQuantPlatform = 0;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_KEYED_RECORD(CAccountAlgoRange, 12374, m_accountInfo)
};

/// A named set of permissions for algorithmic trading, to be assigned to accounts.
class QX_API CItsmAlgoPermTemplate : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strName;
    std::vector<CAlgoTradeTypePtr> m_mTradeAlgoRange;  ///< The algorithms allowed: a list, despite the prefix.
    int m_nUseModleTrade = 1;  ///< Whether model trading is allowed.
    std::string m_strCreator;
    std::string m_strCreateTime;
    std::string m_strUpdater;
    std::string m_strUpdateTime;
    std::string m_strDescription;
    bool m_bDefault = false;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_KEYED_RECORD(CItsmAlgoPermTemplate, 12425, m_nId)
};

/// The lines of business in which a white list is in force.
class QX_API CItsmAccountWhiteListConf : public IData {
public:
    bool m_bUseFutureWhiteList = true;
    bool m_bUseStockWhiteList = true;
    bool m_bUseCreditWhiteList = true;
    bool m_bUseStockOptWhiteList = true;
    bool m_bUseSGTWhiteList = true;
    bool m_bUseHGTWhiteList = true;
    bool m_bUseSwapWhiteList = true;  ///< Return swaps.
    bool m_bUseAbroadWhiteList = true;  ///< Futures traded abroad.
    bool m_bUseNeeqWhiteList = true;
    bool m_bUsePbFullWhiteList = true;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_RECORD(CItsmAccountWhiteListConf, 12397)
};

/// A method of placing orders, and the accounts that may use it.
class QX_API CItsmAccountOrderType : public IData {
public:
    std::string m_strType;
    std::vector<std::string> m_accounts;
    std::string m_strRemark;
    std::string m_strCreator;
    std::string m_strCreateTime;
    std::string m_strUpdater;
    std::string m_strUpdateTime;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_KEYED_RECORD(CItsmAccountOrderType, 12426, m_strType)
};

}  // namespace qxservice
