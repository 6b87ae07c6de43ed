#pragma once

// The funds, quotas and debts of a credit account.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/credit/fwd.h>
#include <qxservice/framework/record.h>

namespace qxservice {

/// What a credit account owns, owes and may still borrow. Its key and log text are those of CAccountDetail.
class QX_API CCreditAccountDetail : public CAccountDetail {
public:
    double m_dPerAssurescaleValue = kUnsetDouble;  ///< The maintenance ratio: collateral against debt.
    double m_dEnableBailBalance = kUnsetDouble;
    double m_dUsedBailBalance = kUnsetDouble;
    double m_dAssureEnbuyBalance = kUnsetDouble;  ///< Money available for buying collateral securities.
    double m_dFinEnbuyBalance = kUnsetDouble;  ///< Money available for buying subject securities.
    double m_dSloEnrepaidBalance = kUnsetDouble;  ///< Money available for returning borrowed securities.
    double m_dFinEnrepaidBalance = kUnsetDouble;  ///< Money available for repaying financing.

    // Financing.
    double m_dFinMaxQuota = kUnsetDouble;  ///< The credit line granted.
    double m_dFinEnableQuota = kUnsetDouble;
    double m_dFinUsedQuota = kUnsetDouble;
    double m_dFinUsedBail = kUnsetDouble;
    double m_dFinCompactBalance = kUnsetDouble;
    double m_dFinCompactFare = kUnsetDouble;
    double m_dFinCompactInterest = kUnsetDouble;
    double m_dFinMarketValue = kUnsetDouble;
    double m_dFinIncome = kUnsetDouble;  ///< Profit or loss on the financing compacts.

    // Securities lending.
    double m_dSloMaxQuota = kUnsetDouble;  ///< The credit line granted.
    double m_dSloEnableQuota = kUnsetDouble;
    double m_dSloUsedQuota = kUnsetDouble;
    double m_dSloUsedBail = kUnsetDouble;
    double m_dSloCompactBalance = kUnsetDouble;
    double m_dSloCompactFare = kUnsetDouble;
    double m_dSloCompactInterest = kUnsetDouble;
    double m_dSloMarketValue = kUnsetDouble;
    double m_dSloIncome = kUnsetDouble;  ///< Profit or loss on the lending compacts.

    // Further balances. A Diff is an adjustment to the balance that has the rest of its name.
    double m_dOtherFare = 0.0;
    double m_dUnderlyMarketValue = kUnsetDouble;  ///< Of the subject securities held.
    double m_dFinEnableBalance = kUnsetDouble;  ///< What may still be borrowed.
    double m_dDiffEnableBailBalance = 0.0;
    double m_dBuySecuRepayFrozenMargin = 0.0;  ///< Money frozen by orders that buy securities to return them.
    double m_dBuySecuRepayFrozenCommission = 0.0;  ///< Commission frozen by the same orders.
    double m_dSpecialEnableBalance = 0.0;  ///< What may still be borrowed from the special-purpose pool.
    double m_dEncumberedAssets = 0.0;  ///< Assets that serve as collateral.
    double m_dSloSellBalance = 0.0;  ///< Proceeds of short sales.
    double m_dDiffAssureEnbuyBalance = 0.0;
    double m_dDiffFinEnbuyBalance = 0.0;
    double m_dDiffFinEnrepaidBalance = 0.0;
    double m_dOtherRealCompactBalance = 0.0;
    double m_dOtherFinCompactInterest = 0.0;  ///< Interest on other debts, not on financing.
    double m_dUsedSloSellBalance = kUnsetDouble;
    double m_dFetchAssetBalance = kUnsetDouble;  ///< Assets that may be withdrawn.
    double m_dTotalEnableQuota = kUnsetDouble;
    double m_dTotalUsedQuota = kUnsetDouble;

    // Debts, with their floating profits and losses.
    double m_dDebtProfit = kUnsetDouble;
    double m_dDebtLoss = kUnsetDouble;
    int m_nContractEndDate = kUnsetInt;
    double m_dFinDebt = kUnsetDouble;
    double m_dFinProfit = kUnsetDouble;
    double m_dFinProfitAmortized = kUnsetDouble;  ///< The floating profit after the haircut.
    double m_dSloProfit = kUnsetDouble;
    double m_dSloProfitAmortized = kUnsetDouble;  ///< The floating profit after the haircut.
    double m_dFinLoss = kUnsetDouble;
    double m_dSloLoss = kUnsetDouble;
    double m_dFundAsset = kUnsetDouble;  ///< Cash.
    double m_dSloDebt = kUnsetDouble;
    double m_dOtherDebt = 0.0;
    double m_dReplay = 0.0;  ///< The amount to repay; "Replay" is a misspelling, here and below.
    double m_dNormalReplay = 0.0;
    double m_dSpecialReplay = 0.0;

    QX_RECORD(CCreditAccountDetail, 13903)
};

}  // namespace qxservice
