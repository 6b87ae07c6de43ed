#pragma once

// What may be borrowed or pledged and on what terms, and the requests that change a debt.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/credit/fwd.h>
#include <qxservice/framework/record.h>

#include <string>

namespace qxservice {

/// A broker's terms for financing, lending and accepting one security as collateral, for one account.
class QX_API CStkSubjects : public IData {
public:
    int m_nPlatformID = 0;
    std::string m_strBrokerID;
    std::string m_strBrokerName;
    std::string m_strExchangeID;
    std::string m_strInstrumentID;
    std::string m_strInstrumentName;
    double m_dSloRatio = kUnsetDouble;  ///< The margin ratio of short sales.
    EZQSubjectsStatus m_eSloStatus{'0'};
    long long m_nEnableAmount = kUnsetLongLong;  ///< The quantity that may be borrowed.
    double m_dFinRatio = kUnsetDouble;  ///< The margin ratio of financed purchases.
    EZQSubjectsStatus m_eFinStatus{'0'};
    double m_dAssureRatio = 1.0;  ///< The share of its value that counts as collateral.
    EZQSubjectsStatus m_eAssureStatus{'0'};  ///< Whether it may serve as collateral.
    double m_dFinRate = 0.0;  ///< This rate and the next three are per day.
    double m_dSloRate = 0.0;
    double m_dFinPenaltyRate = 0.0;
    double m_dSloPenaltyRate = 0.0;
    std::string m_strAccountID;
    EZQSpecialAssure m_eAssureUseSloCashStatus{'0'};  ///< Whether the proceeds of short sales may buy it.
    double m_dFinYearRate = 0.0;
    double m_dSloYearRate = 0.0;
    double m_dFinPenaltyYearRate = 0.0;
    double m_dSloPenaltyYearRate = 0.0;

    QX_KEYED_RECORD(CStkSubjects, 13901, m_nPlatformID, m_strBrokerID, m_strExchangeID, m_strInstrumentID,
                    m_strAccountID)
};

/// How much of one security an account may borrow to sell short.
class QX_API CCreditSloEnableAmount : public IData {
public:
    int m_nPlatformID = 0;
    std::string m_strBrokerID;
    std::string m_strBrokerName;
    std::string m_strAccountID;
    std::string m_strExchangeID;
    std::string m_strInstrumentID;
    std::string m_strInstrumentName;
    double m_dSloRatio = kUnsetDouble;  ///< The margin ratio of short sales.
    EZQSubjectsStatus m_eSloStatus{'2'};
    long long m_nEnableAmount = kUnsetLongLong;
    EZQSloTypeQueryMode m_eQuerySloType{'0'};
    std::string m_strExpireDate;

    QX_KEYED_RECORD(CCreditSloEnableAmount, 13904, m_nPlatformID, m_strBrokerID, m_strAccountID, m_strExchangeID,
                    m_strInstrumentID, m_eQuerySloType)
};

/// Asks to change a compact's place in the order of repayment.
class QX_API CSetCreditRepayPriorityReq : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string m_strCompactId;
    std::string m_strOpenDate;
    std::string m_strRepayPriority;

    QX_RECORD(CSetCreditRepayPriorityReq, 13906)
};

/// Whether an account may pledge one security, and for how much.
class QX_API CCreditAssure : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string m_strExchangeID;
    std::string m_strInstrumentID;
    EZQSubjectsStatus m_eAssureStatus{'0'};
    double m_dAssureRatio = 1.0;  ///< The share of its value that counts as collateral.

    QX_KEYED_RECORD(CCreditAssure, 13912, m_accountInfo, m_strExchangeID, m_strInstrumentID)
};

/// An account's terms for financing and lending one security.
class QX_API CCreditSubjects : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string m_strExchangeID;
    std::string m_strInstrumentID;
    EZQSubjectsStatus m_eSloStatus{'0'};
    EZQSubjectsStatus m_eFinStatus{'0'};
    double m_dSloRatio = 1.0;  ///< The margin ratio of short sales.
    double m_dFinRatio = 1.0;  ///< The margin ratio of financed purchases.
    EZQCreditFundCtl m_eCreditFundCtl{'2'};  ///< Restrictions on financed trades.
    EZQCreditStkCtl m_eCreditStkCtl{'2'};  ///< Restrictions on short sales.

    QX_KEYED_RECORD(CCreditSubjects, 13913, m_accountInfo, m_strExchangeID, m_strInstrumentID)
};

/// A security that an account may borrow from one pool, and how much of it.
class QX_API CCreditSloCode : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string m_strExchangeID;
    std::string m_strInstrumentID;
    EZQSloTypeQueryMode m_eCashgroupProp{'0'};  ///< The kind of pool.
    long long m_nEnableAmount = 0;

    QX_KEYED_RECORD(CCreditSloCode, 13914, m_accountInfo, m_strExchangeID, m_strInstrumentID, m_eCashgroupProp)
};

/// Asks to extend the term of one or more compacts.
class QX_API CCreditCompactRenewalApply : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string m_strCompactIdstr;  ///< The compact numbers, in one text.
    std::string m_strLocalInfo;  ///< Identifies the applicant's hardware.
    int m_nCompactDate = kUnsetInt;  ///< The day the debt arose.
    int m_nDeferdays = kUnsetInt;  ///< The extension asked for.
    std::string m_strExchangeID;
    std::string m_strInstrumentID;
    int m_nCompactEndDate = kUnsetInt;
    EZQCompactType m_eCompactType{' '};

    QX_KEYED_RECORD(CCreditCompactRenewalApply, 13918, m_accountInfo, m_strCompactIdstr, m_strExchangeID,
                    m_strInstrumentID)
};

}  // namespace qxservice
