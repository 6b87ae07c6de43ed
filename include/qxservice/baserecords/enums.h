#pragma once

// The platform's enumerations. The services that exchange records agree on the values, so none is named here: each
// type carries any int, unchecked. Many hold character codes, and '0' is then 48 in BSON, in keys and in logs.
//
// In the names, Entrust is an order and Exec the exercise of an option.

namespace qxservice {

// Orders, positions and money.
enum EBrokerPriceType : int {};  ///< How an order is priced.
enum EEntrustBS : int {};  ///< Buy or sell; on some records, long or short.
enum EEntrustProp : int {};  ///< An order's attribute, as a number.
enum EEntrustStatus : int {};
enum EEntrustSubmitStatus : int {};
enum EEntrustTypes : int {};
enum EHedge_Flag_Type : int {};  ///< Speculation or hedging.
enum EMoneyType : int {};  ///< A currency.
enum ENumberType : int {};  ///< The kind of number in which an offset from the quoted price is given.
enum EOffset_Flag_Type : int {};  ///< Open or close; on some records, buy or sell.
enum EPortfolioType : int {};
enum EPositionDirectionType : int {};  ///< Long or short.
enum EPositionType : int {};
enum EPriceType : int {};  ///< How an order is priced; on an option combination, the kind of strategy.
enum ETaskStatus : int {};  ///< The monitoring state of a conditional order.
enum ETransDirection : int {};  ///< The direction of a transfer.
enum EZQBrokerType : int {};
enum EZqQuickTradeType : int {};

// Options.
enum ECoveredFlag : int {};
enum EExecActionType : int {};
enum EExecOrderCloseFlag : int {};  ///< Whether the position that an exercise creates is closed automatically.
enum EExecResult : int {};  ///< The outcome of an exercise.
enum EOptionStrategyFlag : int {};  ///< What a combination requires of its legs' expiry dates or underlyings.
enum EOptionType : int {};
enum EOptNonStandardFlag : int {};  ///< Whether a combination applies to non-standard contracts.
enum EQueryBizMod : int {};  ///< The mode of a query to the stock-option counter.
enum ESideFlag : int {};  ///< The kind of position held in one leg of a combination.
enum EUndlSecuType : int {};  ///< The kind of underlying security.

// Credit trading. credit.h explains the words.
enum EZQCompactBrushSource : int {};  ///< The pool that borrowed money or securities came from.
enum EZQCompactRenewalStatus : int {};
enum EZQCompactStatus : int {};
enum EZQCompactType : int {};
enum EZQCreditFundCtl : int {};  ///< Restrictions on financed trades.
enum EZQCreditStkCtl : int {};  ///< Restrictions on short sales.
enum EZQSloTypeQueryMode : int {};  ///< The kind of lending pool that is asked about or drawn on.
enum EZQSpecialAssure : int {};  ///< Whether the proceeds of short sales may buy a security.
enum EZQSubjectsStatus : int {};  ///< Whether a security may be financed, lent or pledged.

// Bonds. IBank is the interbank market; the Loan types belong to bond declarations and auctions.
enum EIBankBondType : int {};
enum EIBankCalcInterestWay : int {};
enum EIBankPositionType : int {};
enum EIBankTrusteeMarket : int {};  ///< The depository that holds a bond in custody.
enum EInterestBenchmark : int {};  ///< The basis on which interest is calculated.
enum ELoanBidQuoteStatus : int {};
enum ELoanBidTransType : int {};  ///< The kind of auction business.
enum ELoanBizCancelStatus : int {};  ///< The state of a trade's rescission.
enum ELoanDealType : int {};  ///< How an auction is concluded.
enum ELoanSettleMentType : int {};
enum ELoanTradeTypeMain : int {};  ///< The kind of entity on one side of a trade.
enum ELoanTransStatus : int {};  ///< The forwarding state of a declaration.

// Shareholder meetings.
enum EBillType : int {};  ///< The kind of motion put to the vote.
enum EShareholderMeetingType : int {};
enum EShareTypes : int {};
enum EVotePreference : int {};

// Risk control (RC, Rc) and risk warnings.
enum EAuthType : int {};
enum ERiskCategory : int {};
enum ERiskDisplay : int {};
enum ERiskSource : int {};
enum ESubAccountMarginDenominator : int {};
enum EZqAccountStatus : int {};  ///< Whether errors have put an account out of use.
enum EZQRCApprovalStatus : int {};
enum EZQRCApprovalType : int {};
enum EZQRcCalcMode : int {};
enum EZQRCConditionType : int {};  ///< The state of a rule's condition.
enum EZQRcDiffType : int {};  ///< The kind of approval that a rule goes through.
enum EZQRcFieldID : int {};
enum EZQRcGreekType : int {};
enum EZQRCGROUPMODE : int {};
enum EZQRCHedgeFlagType : int {};  ///< Speculation or hedging, in risk control's own codes.
enum EZQRcIndexScope : int {};
enum EZQRCIntensiveTradingContionIndex : int {};  ///< The indicator that serves as the condition.
enum EZQRCIntensiveTradingMonitorIndex : int {};  ///< The indicator that is watched.
enum EZQRcLimitType : int {};  ///< Whether a limit guards against small values or large ones.
enum EZQRcLimitTypeEx : int {};  ///< How a value is compared with a lower or upper bound.
enum EZqRcOperationLimitType : int {};
enum EZQRcOrderDirection : int {};
enum EZQRCRunningStatus : int {};  ///< The level at which risk control is running.
enum EZQRCScopeType : int {};
enum EZQRCStatusType : int {};  ///< The kind of risk control, not a status.
enum EZqRcTemplateType : int {};
enum EZQRcTotalMode : int {};  ///< How a quota is counted.

// Users, logins and permissions.
enum EServiceClientID : int {};  ///< The kind of client program.
enum EZqAuthTemplateType : int {};  ///< The kind of permission template.
enum EZqCertificateType : int {};  ///< The kind of a manager's identity document.
enum EZqCredentialType : int {};  ///< The kind of a user's identity document.
enum EZqLockVerboseType : int {};  ///< The kind of lock put on a user.
enum EZqLzrUserType : int {};
enum EZqMobileType : int {};
enum EzqMorlenSchoolRoleType : int {};  ///< 0 student, 1 teacher.
enum EZqPasswordSettingContainsType : int {};  ///< The kinds of character that a password must combine.
enum EZqPbManagerType : int {};  ///< The kind of institution that a manager is.
enum EZqUserAgreementType : int {};
enum EZqUserInfoListQuery : int {};  ///< A category of users.
enum EZqUserType : int {};

// Products, assets, fees and their files.
enum EZq3rdPartyCategoryType : int {};  ///< The kind of file that security categories come in.
enum EZQAssetsCategoryType : int {};
enum EZQImportExportType : int {};
enum EZqMarginFeeTemplatesType : int {};
enum EZqOtherRightFileType : int {};  ///< The kind of valuation file or correction file.
enum EZqProductStatusType : int {};  ///< Normal or expired.
enum EZqTradeStatisticsType : int {};

// Servers, clients and their upkeep.
enum EGetType : int {};  ///< How a client's log is fetched.
enum ELogType : int {};
enum EZQAdvancedQueryCondition : int {};
enum EZQBackupDBStatus : int {};
enum EZQBackupDBType : int {};  ///< The granularity of an archive.
enum EZQClientServerStatus : int {};
enum EZQClientServerType : int {};  ///< The kind of server; in update settings, the kind of client.
enum EZQClientWebPageStatus : int {};
enum EZQClientWebPageType : int {};
enum EZqDataOperation : int {};
enum EZqItsmClientMode : int {};
enum EZQPortStatusType : int {};
enum EZQQuoterServerStatus : int {};
enum EZQQuoterServerType : int {};  ///< The kind of market-data server.
enum EZqSysStatusType : int {};
enum EZQTopologyNodeType : int {};
enum EZqTopoNodeType : int {};

// Messages and advertisements.
enum EAdSpace : int {};  ///< Where an advertisement is shown.
enum EZQStationRemindConditionType : int {};  ///< What triggers a reminder.
enum EZqSystemMsgTradeType : int {};  ///< The kind of prompt in the trading interface.
enum EZqSystemReservedMsgType : int {};

}  // namespace qxservice
