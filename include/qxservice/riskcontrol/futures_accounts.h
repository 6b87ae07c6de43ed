#pragma once

// The configuration of a futures account, and the limits that only futures have.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/baserecords/risk_limits.h>
#include <qxservice/framework/record.h>
#include <qxservice/riskcontrol/account_configs.h>
#include <qxservice/riskcontrol/compliance_limits.h>
#include <qxservice/riskcontrol/fwd.h>
#include <qxservice/riskcontrol/trading_rules.h>

#include <map>
#include <string>
#include <vector>

namespace qxservice {

/// Restricts the direction of a combination. The values 0 and 1 are registered, with empty labels.
enum EFtCombProductDirection : int {};

/// Two products traded in combination. The restriction is part of the key.
class QX_API CFtCombProductPair : public IData {
public:
    std::string m_strCode1;
    std::string m_strCode2;
    EFtCombProductDirection m_eRestriction{0};

    QX_KEYED_RECORD(CFtCombProductPair, 23410, m_strCode1, m_strCode2, m_eRestriction)
};

/// The contracts and combinations that a futures account may trade.
class QX_API CFtAccountCompliance : public IData {
public:
    std::map<std::string, std::vector<std::string>> m_mapSingleProduct;
    bool m_bAllowAllInstruments = false;
    std::vector<CFtCombProductPair> m_vMultiProduct;

    QX_RECORD(CFtAccountCompliance, 23411)
};

/// The quota for trading one futures product.
class QX_API CFtAmountsCompliance : public IData {
public:
    std::string m_strProductID;
    double m_dMaxMoneyWarn = 0.0;
    double m_dMaxMoney = 0.0;  ///< The level that forbids, as is m_nMaxAmount.
    int m_nMaxAmountWarn = 0;  ///< A volume, not money.
    int m_nMaxAmount = 0;
    std::vector<EZQRcOrderDirection> m_nOrderDirection;  ///< The directions that the quota covers.
    EZQRcTotalMode m_nTotalMode{0};  ///< The kind of quota.
    EZQRcCalcMode m_nCalcMode{0};
    EZQRCHedgeFlagType m_nHedgeFlags{7};  ///< Speculation or hedging, in codes that only risk control uses.

    QX_KEYED_RECORD(CFtAmountsCompliance, 23472, m_strProductID)
};

/// How one futures account is set up, with all its rules.
class QX_API CFtConfigAccount : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string m_strIdcName;  ///< The data centre.
    std::string m_strQuoteIdcName;
    EAuthType m_eAuthType{1};
    std::string m_strAuthID;
    std::string m_strSubAccountID;
    double m_dInitMoney = kUnsetDouble;
    double m_dOtherBalance = kUnsetDouble;
    int m_nTradingWeight = kUnsetInt;
    std::string m_strOpenDate;
    CFtAccountCompliance m_compliance;
    CAccountRCConfig m_riskControl;
    bool m_bEnable = true;
    double m_dFinMaxQuota = 0.0;
    double m_dSloMaxQuota = 0.0;
    double m_dBalanceValue = 0.0;
    bool m_bQuick = false;
    bool m_bNonZqSubAccount = false;  ///< Whether it is a sub-account from outside this platform.
    EZqAccountStatus m_nAccountStopStatus{0};  ///< The status with which an error disabled the account.
    std::vector<CEmailRC> m_emailRCs;
    CStkProductCompliance m_singleCompliances;  ///< Ratio limits for single stocks.
    std::vector<CFtProductCompliance> m_compliancesForArbitrage;
    std::vector<CFtProductCompliance> m_compliancesForHedge;
    std::vector<CParticipationLimit> m_participationRC;
    int m_pollingTradePriceInterval = 30;
    std::vector<COptionTradePriceLimitRC> m_tradePriceLimit;
    std::string m_strOrderAccount;
    std::string m_strOrderPassword;  ///< Carried in the clear.

    QX_KEYED_RECORD(CFtConfigAccount, 23413, m_accountInfo)
};

}  // namespace qxservice
