#pragma once

// Risk control and compliance: the rules that orders and holdings are checked against, and the results of the checks.
// These records only carry them; the risk-control service applies them.
//
// The names use these words throughout:
//
//     RC            risk control
//     Stk, Ft       securities, futures
//     Fin, Slo      buying with borrowed money, selling borrowed securities short
//     Product       a fund under management, or else a kind of instrument such as a futures product
//     Category      a class of securities, known by its id
//     BW            black and white lists
//     Warn, Forbid  the two levels of a limit: one raises a warning, the other is a breach
//     OnlyWaring    only warn, never forbid
//     Deal          a trade: an order or part of one that was filled
//     WithDraw      the cancelling of an order
//     Block         a block trade
//     PreTime       the window of time over which something is counted
//     Rates         tiers
//     Ration        ratio
//     RiskWarn      of stocks that the exchange has put under risk warning
//     new3Board     the New Third Board
//     hgt, sgt      Stock Connect with Hong Kong, through Shanghai and through Shenzhen
//     Statics       statistics
//
// Several types share these codes:
//
//     m_nControlType          the side that is watched: 1 buying, 2 selling, 3 both
//     m_nForbidOperationType  what a breach leads to: 0 nothing, 1 a warning, 2 rejection
//     m_nComleteType          how figures are computed: 0 separately, 1 in aggregate

#include <qxservice/baserecords.h>
#include <qxservice/riskcontrol/abnormal_trading.h>
#include <qxservice/riskcontrol/account_configs.h>
#include <qxservice/riskcontrol/check_state.h>
#include <qxservice/riskcontrol/compliance_limits.h>
#include <qxservice/riskcontrol/futures_accounts.h>
#include <qxservice/riskcontrol/global_configs.h>
#include <qxservice/riskcontrol/stock_lists.h>
#include <qxservice/riskcontrol/trading_rules.h>

namespace qxservice {

/// Registers the enumeration EFtCombProductDirection and the 78 risk-control record types (ids 23401 to 23574), and
/// returns 0. Needs regist_BaseRecords(), which must have run first.
extern "C" QX_API int regist_RiskControlCommon();

}  // namespace qxservice
