#pragma once

// The trading client: its users, its futures details, and the rules and settings that it trades under.
//
// The names use these words throughout:
//
//     Ft         futures
//     Stk        stocks and other securities
//     RC, Rc     risk control
//     Ret        the result of a calculation
//     Deal       an execution of an order
//     Command    an instruction to place orders
//     Product    a managed fund
//     Net        a product's net value
//     Category   a set of securities
//     Statics    totals
//     _FQ        obsolete

#include <qxservice/baserecords.h>
#include <qxservice/clienttrader/futures_details.h>
#include <qxservice/clienttrader/group_rules.h>
#include <qxservice/clienttrader/risk_results.h>
#include <qxservice/clienttrader/trade_config.h>
#include <qxservice/clienttrader/trade_settings.h>
#include <qxservice/clienttrader/user_info.h>

namespace qxservice {

/// Registers the 41 client trading record types (ids 7101 to 7160) and returns 0. Needs regist_BaseRecords() first.
/// These records hold risk-control and back-office records, so a host also calls regist_RiskControlCommon() and
/// regist_ItsmStructs(), in any order, before it uses them.
extern "C" QX_API int regist_ClientTraderCommon();

}  // namespace qxservice
