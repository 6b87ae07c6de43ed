#pragma once

// Compacts and their totals.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/baserecords/trading.h>
#include <qxservice/credit/fwd.h>
#include <qxservice/framework/record.h>

#include <string>

namespace qxservice {

/// A compact and the order behind it. It is keyed by that order, not by m_strCompactId.
class QX_API CStkCompacts : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string m_strExchangeID;
    std::string m_strInstrumentID;
    std::string m_strExchangeName;
    std::string m_strInstrumentName;
    int m_nOpenDate = kUnsetInt;
    std::string m_strCompactId;
    double m_dCrdtRatio = kUnsetDouble;  ///< The margin ratio.
    std::string m_strEntrustNo;
    double m_dEntrustPrice = kUnsetDouble;
    int m_nEntrustVol = kUnsetInt;
    int m_nBusinessVol = kUnsetInt;
    double m_dBusinessBalance = kUnsetDouble;
    double m_dBusinessFare = kUnsetDouble;
    EZQCompactType m_eCompactType{' '};
    EZQCompactStatus m_eCompactStatus{' '};
    double m_dRealCompactBalance = kUnsetDouble;
    int m_nRealCompactVol = kUnsetInt;
    double m_dRealCompactFare = kUnsetDouble;
    double m_dRealCompactInterest = kUnsetDouble;
    double m_dRepaidInterest = kUnsetDouble;
    int m_nRepaidVol = kUnsetInt;
    double m_dRepaidBalance = kUnsetDouble;
    double m_dCompactInterest = kUnsetDouble;  ///< All interest, repaid or not.
    double m_dUsedBailBalance = kUnsetDouble;
    double m_dYearRate = kUnsetDouble;
    int m_nRetEndDate = kUnsetInt;  ///< The deadline for repayment.
    std::string m_strDateClear;  ///< The day it was settled.
    std::string m_strPositionStr;  ///< A locator for paging through query results, not a holding.
    CZqOrderTagPtr m_zqTag;
    double m_dPrice = kUnsetDouble;  ///< The latest market price.
    int m_nOpenTime = kUnsetInt;
    int m_nCancelVol = 0;
    EBrokerPriceType m_nOrderPriceType{'1'};
    EOffset_Flag_Type m_nOffsetFlag{-1};  ///< The operation: open or close, buy or sell.
    EZQCompactBrushSource m_eCashgroupProp{' '};  ///< The pool that the money or securities came from.
    double m_dUnRepayBalance = kUnsetDouble;  ///< The debt.
    int m_nRepayPriority = kUnsetInt;
    double m_dRealDefaultInterest = 0.0;  ///< Penalty interest still owed.
    double m_dOtherRealCompactBalance = 0.0;
    double m_dOtherRealCompactInterest = 0.0;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_KEYED_RECORD(CStkCompacts, 13902, m_accountInfo, m_strExchangeID, m_strInstrumentID, m_nOpenDate, m_strEntrustNo)
};

/// The totals of the compacts in one security. The key has neither exchange nor account.
class QX_API CStkCompactsStatics : public IData {
public:
    std::string m_strInstrumentID;
    std::string m_strInstrumentName;
    int m_nBusinessVol = 0;
    double m_dBusinessBalance = 0.0;
    double m_dBusinessFare = 0.0;
    int m_nRealCompactVol = 0;
    double m_dRealCompactBalance = 0.0;
    double m_dRealCompactFare = 0.0;
    double m_dRealCompactInterest = 0.0;
    double m_dRepaidInterest = 0.0;
    int m_nRepaidVol = 0;
    double m_dRepaidBalance = 0.0;
    double m_dCompactInterest = 0.0;  ///< All interest, repaid or not.
    double m_dUsedBailBalance = 0.0;
    double m_dAmountliability = 0.0;  ///< The debt.

    QX_KEYED_RECORD(CStkCompactsStatics, 13905, m_strInstrumentID)
};

/// A compact that has been settled.
class QX_API CStkClosedCompacts : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string m_strExchangeID;
    std::string m_strInstrumentID;
    EZQCompactType m_eCompactType{'1'};
    EZQCompactBrushSource m_eCashgroupProp{'0'};  ///< The pool that the money or securities came from.
    int m_nOpenDate = 0;
    int m_nBusinessVol = 0;
    int m_nRetEndDate = 0;  ///< The day it was due.
    int m_nDateClear = 0;  ///< The day it was settled.
    int m_nEntrustVol = 0;
    double m_dEntrustBalance = 0.0;
    double m_dBusinessBalance = 0.0;
    double m_dBusinessFare = 0.0;  ///< Interest and fees together, as is m_dRepaidFare.
    double m_dRepaidFare = 0.0;
    double m_dRepaidBalance = 0.0;
    std::string m_strCompactId;
    std::string m_strEntrustNo;
    std::string m_strPositionStr;  ///< A locator for paging through query results, not a holding.
    double m_dYearRate = kUnsetDouble;

    QX_KEYED_RECORD(CStkClosedCompacts, 13915, m_accountInfo, m_strExchangeID, m_strInstrumentID, m_nOpenDate,
                    m_strCompactId)
};

/// A compact that is still open.
class QX_API CStkUnClosedCompacts : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string m_strExchangeID;
    std::string m_strInstrumentID;
    EZQCompactType m_eCompactType{'1'};
    EZQCompactBrushSource m_eCashgroupProp{'0'};  ///< The pool that the money or securities came from.
    int m_nOpenDate = 0;
    int m_nBusinessVol = 0;
    int m_nRealCompactVol = 0;
    int m_nRetEndDate = 0;  ///< The day it is due.
    double m_dBusinessBalance = 0.0;
    double m_dBusinessFare = 0.0;  ///< Interest and fees together, as is every Fare here.
    double m_dRealCompactBalance = 0.0;
    double m_dRealCompactFare = 0.0;
    double m_dRepaidFare = 0.0;
    double m_dRepaidBalance = 0.0;
    std::string m_strCompactId;
    std::string m_strEntrustNo;
    int m_nRepayPriority = kUnsetInt;
    std::string m_strPositionStr;  ///< A locator for paging through query results, not a holding.
    EZQCompactRenewalStatus m_eCompactRenewalStatus{'0'};
    int m_nDeferTimes = 0;  ///< How often it has been renewed.
    double m_dYearRate = kUnsetDouble;
    double m_dEquityCompensation = kUnsetDouble;  ///< Compensation for the rights attached to borrowed securities.
    double m_dUnRepayBalance = kUnsetDouble;  ///< The debt.
    double m_dDueRightAmount = kUnsetDouble;  ///< The quantity of rights to be returned.
    EZQCompactStatus m_eCompactStatus{' '};

    QX_KEYED_RECORD(CStkUnClosedCompacts, 13916, m_accountInfo, m_strExchangeID, m_strInstrumentID, m_nOpenDate,
                    m_strCompactId)
};

/// The totals of an account's open compacts of one security, type and pool. The account comes last in the key.
class QX_API CStkUnClosedCompactsStatics : public IData {
public:
    std::string m_strExchangeID;
    std::string m_strInstrumentID;
    EZQCompactType m_eCompactType{'1'};
    EZQCompactBrushSource m_eCashgroupProp{'0'};  ///< The pool that the money or securities came from.
    int m_nBusinessVol = 0;
    int m_nRealCompactVol = 0;
    double m_dBusinessBalance = 0.0;
    double m_dBusinessFare = 0.0;  ///< Interest and fees together, as is every Fare here.
    double m_dRealCompactBalance = 0.0;
    double m_dRealCompactFare = 0.0;
    double m_dRepaidFare = 0.0;
    double m_dRepaidBalance = 0.0;
    CAccountInfoPtr m_accountInfo;
    int m_nPosition = 0;  ///< Shares held now.

    QX_KEYED_RECORD(CStkUnClosedCompactsStatics, 13917, m_strExchangeID, m_strInstrumentID, m_eCompactType,
                    m_eCashgroupProp, m_accountInfo)
};

}  // namespace qxservice
