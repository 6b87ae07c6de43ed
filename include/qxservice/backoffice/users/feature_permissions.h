#pragma once

// The features that a user, an institution or the whole platform may use. An int is a switch unless it says otherwise.
//
//     Revoke        cancel
//     Cmd           an instruction
//     Hedge         arbitrage
//     WholeQuote    the full push of quotes
//     Model         a strategy model
//
// managers.h explains the names of the ways into the platform, such as Ctp and FuncService.

#include <qxservice/backoffice/fwd.h>
#include <qxservice/baserecords/permissions.h>
#include <qxservice/framework/record.h>

#include <map>
#include <string>
#include <vector>

namespace qxservice {

/// The features granted to one user, or by one permission template.
class QX_API CItsmUserSettingPermissionInfo : public IData {
public:
    int autoexecution = 1;  ///< Orders are accepted and executed automatically.
    int revokecmd = 1;
    int wholeQuote = 1;

    // Algorithmic trading, as a whole and by market. m_nSGTAlgoTrading follows further down.
    int algoTrade = 1;
    int m_nFutureAlgoTrading = 1;
    int m_nStockAlgoTrading = 1;
    int m_nCreditAlgoTrading = 1;
    int m_nGoldAlgoTrading = 1;
    int m_nFutureOptionAlgoTrading = 1;
    int m_nStockOptionAlgoTrading = 1;
    int m_nHGTAlgoTrading = 1;
    int m_nNew3BoardAlgoTrading = 1;
    int m_nComposeAlgoTrading = 1;  ///< Combination trades.
    int m_nOutterAlgoTrading = 1;  ///< Overseas futures.
    int m_nIBStockFutureAlgoTrading = 1;  ///< Overseas markets through IB.
    int m_nETFAlgoTrading = 1;  ///< Creation and redemption of ETFs.

    // Cancelling.
    int m_nRevokeOrder = 1;
    int revokeTask = 1;
    int revokeAutoexec = 1;  ///< Cancellations are accepted and executed automatically.

    // Kinds of trade, tools and restrictions.
    int m_nHedge = 1;  ///< Between cash and futures.
    int m_nFtHedge = 1;  ///< On the spread between futures.
    int m_nFutureRenew = 1;  ///< Rolling futures over.
    int m_nStopProfitLoss = 1;  ///< For futures.
    int m_nTrigger = 1;  ///< Orders triggered by a price.
    CMdlTradeTypePtr m_mdlTradeType;
    CWholeQuotedivisionPtr m_pWholequoteDivision;
    int m_nFuncService = 0;
    int m_nFuncServiceOrder = 0;  ///< Placing orders through functions.
    int m_nModelOfGroup = 0;  ///< Portfolio models.
    int m_nIndexAuth = 1;
    int m_nSetRiskPassword = 1;
    int m_nRCSingleTerm = 1;  ///< May switch single risk-control rules on and off.
    int m_nSGTAlgoTrading = 1;
    int m_nDealStop = 1;  ///< Take-profit and stop-loss on deals.
    int m_nBlockTrade = 0;
    int m_nRotateTrade = 0;  ///< Intraday round trips in stocks.
    int m_nSplitDecision = 0;  ///< Splitting investment decisions.
    CShortcutApprovalPtr m_pMdlShortcut;
    int m_nAllowUpStopPrice = 0;  ///< May order at the market price and at the day's upper or lower limit.
    int m_nClientLoginSecurityCode = 1;  ///< The trading client asks for a verification code at login.
    int m_nModelfunction = 0;
    int m_nBindMac = 0;
    int m_nBIndIp = 0;
    int m_nGroupModelService = 0;  ///< May use portfolio models.
    std::vector<CAlgoTradeTypePtr> m_mTradeAlgoRange;
    int m_nChangeOrderPrice = 1;
    int m_nFunctionTrade = 0;
    int m_nFrameWork = 0;  ///< The function-extension module.
    int m_nUseAccountGroup = 1;
    int m_nShowModel = 1;
    int m_nRandVolume = 1;  ///< Trading in random quantities.
    int m_nAllowMoneyTransfer = 1;  ///< Between bank and securities account.
    int m_nDbfOrder = 0;  ///< Batches of orders prepared in advance.
    int m_nQuickDbfOrder = 0;  ///< Such batches may use quick ordering.
    int m_nLoginQBClient = 0;  ///< May log in to one customer's own client.
    int m_nCapitalAllocation = 1;  ///< Transfers on the high-speed counter.
    int m_nPythonOpFile = 0;  ///< Python strategies may work with files.
    int m_nPythonConnectNet = 0;

    // What the terminal shows, and where it runs.
    int m_nShowModelResearchPanel = 1;
    int m_nShowModelTarderPanel = 1;  ///< The panel for trading with models.
    int m_nShowMineStrategy = 1;
    int m_nShowSystemStrategy = 1;
    int m_nOnlyShowTradeModule = 0;
    int m_nUseBasketImport = 0;  ///< Automatic import of baskets may be on by default.
    int m_nUseSchoolTeacher = 0;
    int m_nUseSchoolStudent = 0;
    int m_nOrderBeforeHint = -1;  ///< A setting, not a switch: the prompt shown before an order is placed.
    int m_nLoginMiniLzr = 0;
    int m_nAllowCloudAndVirtualHost = 0;  ///< The terminal may run in a public cloud or a virtual machine.

    // Further features.
    int m_nQuickOrder = 0;
    int m_nQuickDirectionTradeOrder = 0;  ///< Quick two-way orders, made for one customer.
    int m_nBondProgrammaticTrade = 0;  ///< In convertible bonds.
    int m_nStockProgrammaticTrade = 0;  ///< In stock options, not stocks.
    int m_nClearPosition = 1;  ///< Selling off stock positions.
    int m_nLoginLiteMode = 1;
    int m_nFundPosition = 0;  ///< Querying the holdings of funds.
    int m_nDualCenter = 0;
    int m_nAppointment = 0;  ///< Reserving securities to borrow.
    int m_nREITsProceduralTrade = 0;  ///< Programmatic trading in REITs.
    int m_nPyAppointment = 0;  ///< Reserving securities to borrow, through functions.
    int m_nUpdateYkUser = 0;  ///< The user may be synchronised to the YK service.
    int m_nShowTradeHtml = 0;  ///< Shows web pages.
    int m_nOrderFlow = 0;  ///< Shows order-flow data.
    int m_nChipDistribute = 0;  ///< The "chip distribution" of holdings by cost.
    int m_nMobileService = 0;
    int m_nSystemStrategyOrder = 1;  ///< May trade with the system's strategies.
    int m_nPortfolioNum = 0;  ///< A count.
    int m_nShowAlgoPerformance = 0;
    int m_nCreditBlockTrade = 0;
    int m_nCreditBlockTradeSpecific = 0;  ///< Buying "specific shares" in such trades.
    int m_nBJMarketTrade = 1;  ///< The Beijing Stock Exchange.
    int m_nLoanRepurchase = 0;  ///< Borrowing through repos.
    int m_nMaxDownloadThread = 0;  ///< A count: the most threads that download quotes.
    int m_nLoginResearchMiniLzr = 0;
    int m_nLoginLinuxLzr = 0;
    /// Further permissions by name. New ones go here, not into new members.
    std::map<std::string, int> m_mapPermision;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_RECORD(CItsmUserSettingPermissionInfo, 12308)
};

/// The features that are on for the whole platform. Not to be confused with CGlobalFeaturePermissionInfo, which is the
/// one that a login reply carries.
class QX_API CItsmGlobalFeaturePermissionInfo : public IData {
public:
    int m_nAlgoTrading = 1;
    int m_nHedge = 1;  ///< Between cash and futures.
    int m_nFtHedge = 1;  ///< On the spread between futures.
    int m_nFutureRenew = 1;  ///< Rolling futures over.
    int m_nStopProfitLoss = 1;  ///< For futures.
    int m_nTrigger = 1;  ///< Orders triggered by a price.
    int m_nOrderService = 1;
    int m_nApi = 1;
    int m_nCtp = 1;
    int m_nAutoExec = 1;  ///< Workflows run automatically.

    QX_RECORD(CItsmGlobalFeaturePermissionInfo, 12309)
};

/// The features granted to one institution. CItsmUserSettingPermissionInfo explains the members that both have.
class QX_API CItsmInstitutionPermission : public IData {
public:
    int m_nInstitutionId = kUnsetInt;
    int m_nAutoRun = 1;  ///< Orders are accepted and executed automatically.

    // Algorithmic trading, as a whole and by market. m_nSGTAlgoTrading follows further down.
    int m_nAlgoTrade = 1;
    int m_nFutureAlgoTrading = 1;
    int m_nStockAlgoTrading = 1;
    int m_nCreditAlgoTrading = 1;
    int m_nGoldAlgoTrading = 1;
    int m_nFutureOptionAlgoTrading = 1;
    int m_nStockOptionAlgoTrading = 1;
    int m_nHGTAlgoTrading = 1;
    int m_nNew3BoardAlgoTrading = 1;
    int m_nComposeAlgoTrading = 1;
    int m_nOutterAlgoTrading = 1;
    int m_nIBStockFutureAlgoTrading = 1;
    int m_nETFAlgoTrading = 1;

    // Other features.
    int m_nPdTotalValOnly = 0;  ///< Of a product's basic settings, only its number of units may be changed.
    int m_nApproveRevokeCmd = 0;
    int m_nRevokeAutoexec = 1;  ///< Cancellations are accepted and executed automatically.
    int m_nRevokeOrder = 1;  ///< Investment advisers may cancel orders. See also m_pRevokeOrder.
    int m_nHedge = 1;
    int m_nFtHedge = 1;
    int m_nFutureRenew = 1;
    int m_nStopProfitLoss = 1;
    int m_nTrigger = 1;
    int m_nOrderService = 1;  ///< Shown to users as "signal orders".
    int m_nApi = 1;
    int m_nCtp = 1;
    int m_nIWF = 1;  ///< Independent workflows.
    int m_nTradeLinkageQuote = 1;
    int m_pPrefixInstitution = 1;  ///< A switch, not a pointer: the institution's name as a prefix.
    int m_nPdTotalValForbid = 0;  ///< Of a product's basic settings, only its number of units may not be changed.
    int m_nMdlTradeTypeAvail = 0;  ///< The trade types of the institution's users may be set.
    CMdlTradeTypePtr m_mdlTradeType;
    CWholeQuotedivisionPtr m_pWholequoteDivision;
    int m_nRCSingleTerm = 1;
    int m_nSGTAlgoTrading = 1;
    int m_nDealStop = 1;
    int m_nClientLoginSecurityCode = 1;
    int m_nOrderFileService = 1;
    CProductTradeTypePtr m_pProductTradeRange;
    int m_nBindMac = 0;
    int m_nBIndIp = 0;
    std::vector<CAlgoTradeTypePtr> m_mTradeAlgoRange;
    int m_nSplitDecision = 0;
    CShortcutApprovalPtr m_pMdlShortcut;
    int m_nAllowUpStopPrice = 0;
    CAutoAcceptOrExecuteOrderPtr m_pAutoAcceptOrExecuteOrder;
    int m_nModelfunction = 0;
    int m_nGroupModelService = 0;
    int m_nFunctionTrade = 0;
    int m_nChangeOrderPrice = 1;
    CRevokeOrderPtr m_pRevokeOrder;

    QX_KEYED_RECORD(CItsmInstitutionPermission, 12318, m_nInstitutionId)
};

}  // namespace qxservice
