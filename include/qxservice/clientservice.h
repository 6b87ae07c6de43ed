#pragma once

// The services around the trading client: its settings, advertisements, conditional orders, bond quotes, option
// strategies, shareholder voting, risk warnings and usage history.
//
// The names use these words throughout:
//
//     Act              an account
//     Entrust          an order
//     Deal             a trade that fills an order
//     Balance          an amount of money, as is Amount unless its comment says otherwise
//     Insert           when an order or task was created
//     Offset           whether an order opens or closes a position
//     Quote, Quoter    market data and its server; in bond trading, a price offered
//     Bill             a proposal put to a shareholder meeting
//     Hint             a risk notice shown to the user

#include <qxservice/baserecords.h>
#include <qxservice/clientservice/advertisements.h>
#include <qxservice/clientservice/client_parameters.h>
#include <qxservice/clientservice/condition_tasks.h>
#include <qxservice/clientservice/history.h>
#include <qxservice/clientservice/options.h>
#include <qxservice/clientservice/risk_warnings.h>
#include <qxservice/clientservice/voting.h>

namespace qxservice {

/// Registers the 44 client-service record types (id 866, and ids 9001 to 9060) and returns 0. Needs
/// regist_BaseRecords(), and the module of any record that a CPageDividedForQuery is to carry.
extern "C" QX_API int regist_RecordsPlus2();

}  // namespace qxservice
