#pragma once

// Bonds, the parties that trade them and the positions held in them.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/framework/record.h>
#include <qxservice/interbank/fwd.h>

#include <string>
#include <vector>

namespace qxservice {

/// The reference data of one bond. It is keyed by its code alone, whatever the market.
class QX_API CBondInfoDetail : public IData {
public:
    std::string m_strTradeMarket;
    std::string m_strBondCode;
    std::string m_strBondName;
    int m_nInterestType = 0;  ///< How interest is paid.
    int m_nInterestRateType = 0;

    // Dates.
    std::string m_strIssueDate;
    std::string m_strFinishDate;
    std::string m_strTradeDeadlineDate;
    std::string m_strOriginCarryDate;  ///< The original value date, from which interest runs.
    std::string m_strRecentCarryDate;  ///< The latest value date.
    std::string m_strNextCarryDate;  ///< The next day on which interest is paid.
    std::string m_strMarketingDate;  ///< The day it was listed.
    std::string m_strInterestCarryDate;  ///< The day interest starts to accrue.
    std::string m_strInterestExpirationDate;
    std::string m_strDebtequityStartDate;  ///< With the next, the period for conversion into shares.
    std::string m_strDebtequityEndDate;

    // Term and interest.
    double m_dYearsLimit = 0.0;  ///< The term in years.
    int m_nDaysLimit = 0;  ///< The term in days.
    int m_nInterestDaysCount = 0;
    double m_dAnnualizedYield = 0.0;  ///< The coupon rate, not a yield.
    double m_dDenomination = 0.0;  ///< The face value.
    double m_dCurrentDenomination = 0.0;
    double m_dIssuePrice = 0.0;
    int m_nPayTimes = 0;  ///< Interest payments per year.
    double m_dInterestUnit = 0.0;  ///< Interest per 100 yuan of the bond.
    double m_dActualInterest = 0.0;
    double m_dTodayInterest = 0.0;
    double m_dNextdayInterest = 0.0;
    int m_nIsEquity = 0;  ///< Whether it trades at the clean price; nothing to do with shares.
    std::string m_strbondAsman;  ///< The guarantor.

    // Yield and risk. An IncomeRate is a yield, and a Valuate figure is that of the valuation.
    int m_nIncomeRateType = 0;
    double m_dFairIncomeRate = 0.0;
    double m_dValuateCorrectDuration = 0.0;  ///< Modified duration.
    double m_dValuateConvexity = 0.0;
    double m_dValuateDatumpointValue = 0.0;  ///< The value of a basis point, as is m_dDatumpointValue.
    double m_dValuateRateDuration = 0.0;
    double m_dConvexity = 0.0;
    double m_dDatumpointValue = 0.0;
    double m_dPreClosePrice = 0.0;  ///< A clean price.

    // Further terms.
    EInterestBenchmark m_eCalculateInterestStandard{2};
    EIBankBondType m_eBondType{0};
    int m_nMinRepurchaseDaysLimit = 0;
    int m_nMaxRepurchaseDaysLimit = 0;
    double m_dYieldToMaturity = 0.0;
    std::string m_strBondGrade;
    double m_dConvertiblePrice = 0.0;  ///< The price of conversion into shares.
    bool m_bInvestorRight = false;
    bool m_bExtraBondInfoFlag = false;  ///< Whether the bond was added by hand.
    std::string m_strBondCategory;
    EIBankTrusteeMarket m_eTrusteeMarket{0};
    double m_dExerciseRate = 0.0;  ///< The yield to exercise.
    std::string m_strRealExpirationDate;  ///< The day it is actually redeemed.
    std::string m_strExerciseDate;
    std::string m_strSHMarketCode;  ///< SH is the Shanghai exchange, SZ the Shenzhen one.
    std::string m_strSHMarketName;
    std::string m_strSZMarketCode;
    std::string m_strSZMarketName;
    EIBankCalcInterestWay m_eCalInterestWay{0};
    double m_dNetValuation = 0.0;  ///< The clean price.
    double m_dFullNetValuation = 0.0;  ///< The dirty price, with accrued interest, despite "Net".
    std::string m_strIssueID;  ///< Of the issuer, not the issue, as is the next.
    std::string m_strIssueName;
    std::vector<IDataPtr> m_vExtraDetail;
    int m_nInstitutionId = kUnsetInt;  ///< The institution that it belongs to.
    std::string m_strInstitutionName;

    QX_KEYED_RECORD(CBondInfoDetail, 22902, m_strBondCode)
};

/// An institution that bonds are traded with, its standing and where it settles.
class QX_API CCounterpartyDetail : public IData {
public:
    std::string m_strCounterpartySerialNumber;
    std::string m_strCounterpartyName;
    std::string m_strCounterpartyFullName;
    int m_nBusinessType = 0;
    int m_nRivalType = 0;
    int m_nExternalRating = 0;
    int m_nInternalRating = 0;
    int m_nComprehensiveRating = 0;
    int m_nHeadquartersBank = 0;
    std::string m_strBankCode;  ///< Its institution code on the interbank market.
    int m_nRivalClassification = 0;
    double m_dCapitalVolumn = 0.0;  ///< Its capital.
    double m_dTotalAssets = 0.0;
    double m_dNetAssets = 0.0;

    // Contact details.
    std::string m_straddress;
    std::string m_strContacter;
    std::string m_strPhoneNumber;
    std::string m_strFaxNumber;

    // Settlement. DVP is delivery versus payment.
    std::string m_strTrusteeAccountZZD;
    std::string m_strTrusteeAccountShortNameZZD;
    std::string m_strTrusteeAccountSQS;
    std::string m_strTrusteeAccountShortNameSQS;
    int m_nDVPQualificationSQS = 0;  ///< Labelled as ZZD's, against its name.
    int m_nDVPQualificationZZD = 0;  ///< Labelled as SQS's, against its name.

    std::string m_strAssociatedIssuer;
    std::string m_strRemarks;

    QX_KEYED_RECORD(CCounterpartyDetail, 22903, m_strCounterpartySerialNumber)
};

/// An account's position in one bond, by market and expiry date. Every Volume is in units of 10,000 yuan.
class QX_API CIBankPositionStatics : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string m_strExchangeName;
    std::string m_strCompany;  ///< The name of the trading party.
    std::string m_strBondCode;
    std::string m_strBondName;
    int m_nCanUseVolume = 0;  ///< Available; m_nRealCanUseVolume has the same label.
    int m_nTodayBuyVolume = 0;
    int m_nTodaySellVolume = 0;
    int m_nTodayBuyWaitVolume = 0;  ///< Awaiting settlement, as is every WaitVolume.
    int m_nTodaySellWaitVolume = 0;
    double m_dMarketValue = 0.0;
    std::string m_strTrustee;
    std::string m_strExchangeCNName;  ///< Has the same label as m_strExchangeName, but is not in the key.
    double m_dCostNetPrice = 0.0;
    double m_dFrontNetPrice = 0.0;  ///< The previous close.
    double m_dPositionStaticsCost = 0.0;
    double m_dReceiveInterestTotal = 0.0;  ///< All accrued interest.
    double m_dCalculateInterest = 0.0;  ///< Interest accrued in the current period.
    double m_dIncome = 0.0;  ///< Profit or loss.
    std::string m_strTradeDate;
    int m_nCurrentVolume = 0;
    int m_nRealCanUseVolume = 0;
    int m_nCMDFrozenVolume = 0;  ///< What is frozen.
    int m_nFrozenVolume = 0;  ///< What is pledged, despite the name.
    std::string m_strExpiryDate;
    EIBankPositionType m_ePositionType{0};
    int m_nTodayMortgageVolume = 0;  ///< "Mortgage" means pledged, here and below.
    int m_nTodayMortgageWaitVolume = 0;

    QX_KEYED_RECORD(CIBankPositionStatics, 22906, m_accountInfo, m_strExchangeName, m_strBondCode, m_strExpiryDate)
};

}  // namespace qxservice
