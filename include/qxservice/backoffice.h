#pragma once

// The back office, from which the platform is administered: who may do what (users/), accounts, products and fees
// (accounts/), and the running of the system itself (system/).
//
// The names use these words throughout:
//
//     Itsm       IT service management: the back office
//     Zq, ZQ     the platform's own, as opposed to an outside system's
//     Lzr        a client that users log in with; it has mini, research and Linux editions
//     Pb         a prefix on the kinds of institution and on the full-service line of business
//     Rc, RC     risk control
//     Auth       a permission; for an institution or a department, a quota
//     Manager    an institution, in the names of CItsm types; in the names of members, a person
//     Hgt        Shanghai-Hong Kong Stock Connect
//     Sgt        Shenzhen-Hong Kong Stock Connect
//     Neeq       the National Equities Exchange and Quotations, also called New3Board
//     Credit     margin trading
//     Entrust    an order
//     Deal       a trade that fills an order, wholly or in part
//     Quoter     market data
//     Statics    statistics

#include <qxservice/backoffice/accounts/categories.h>
#include <qxservice/backoffice/accounts/fee_templates.h>
#include <qxservice/backoffice/accounts/products.h>
#include <qxservice/backoffice/accounts/settlement.h>
#include <qxservice/backoffice/accounts/trading_accounts.h>
#include <qxservice/backoffice/system/client_config.h>
#include <qxservice/backoffice/system/host_status.h>
#include <qxservice/backoffice/system/logs.h>
#include <qxservice/backoffice/system/messaging.h>
#include <qxservice/backoffice/system/statistics.h>
#include <qxservice/backoffice/system/topology.h>
#include <qxservice/backoffice/users/feature_permissions.h>
#include <qxservice/backoffice/users/login.h>
#include <qxservice/backoffice/users/managers.h>
#include <qxservice/backoffice/users/passwords.h>
#include <qxservice/backoffice/users/roles.h>
#include <qxservice/backoffice/users/settings.h>
#include <qxservice/backoffice/users/user_info.h>
#include <qxservice/baserecords.h>

namespace qxservice {

/// Registers the 183 back-office record types (ids 12201 to 12437, and 16385) and returns 0. Needs
/// regist_BaseRecords(). Some of them point to records of other modules, so a host also calls
/// regist_ClientTraderCommon(), regist_CreditStructs() and regist_RiskControlCommon(), before or after this.
extern "C" QX_API int regist_ItsmStructs();

}  // namespace qxservice
