#pragma once

// The requests and responses that pass between the platform and a counter: a broker's system for trading stock options.
//
// A response has the type id after its request's, and begins with the outcome in `success` and `error`. A query for a
// list gets one response for each row. Most such queries are paged: `requestNum` is the number of rows wanted and
// `positionStr` a locator in the list, not a holding. For positions, orders, deals, locked shares, exercises and
// deliveries the counter's default is 50 rows and its limit 1000, whatever `requestNum` starts at.
//
// Markets, directions, statuses and flags are the counter's own codes, passed on as text; a member that adds Name to
// such a code has it in words. `password`, `oldPwd`, `newPwd`, `bankPwd` and `fundPwd` are written to BSON in the
// clear, but never to key text or log text.
//
// The names use these words throughout:
//
//     entrust         an order; entrustNo is the counter's number for it, entrustBS says buy or sell, and entrustProp
//                     is its property code
//     orderRef        the platform's internal number for an order
//     Business, biz   a deal
//     contract        an option contract; a contractAccount is the account that holds them
//     undl            the underlying security
//     comb            a combination of two contracts, its legs
//     exec            exercise
//     covered         written against shares of the underlying
//     CPFlag          call or put
//     openFlag        open or close
//     sideFlag        the side of a position
//     Balance         an amount of money; occurBalance is the sum moved, postBalance the funds left afterwards
//     Amount, Amt     a quantity
//     enable          available
//     fetch           may be withdrawn
//     real            in real time
//     HoldMargin      the margin that positions tie up
//     exchangeType    the market
//     moneyType       the currency
//     fundAccount     the client's money account with the broker
//     stockAccount    the client's securities trading account; subAcctCode is its sub-code
//     custCode        the client's number
//     branchNo        the broker's branch
//     machineInfo     identifies the sender's hardware

#include <qxservice/baserecords.h>
#include <qxservice/stockoption/account_admin.h>
#include <qxservice/stockoption/bank_transfers.h>
#include <qxservice/stockoption/funds.h>
#include <qxservice/stockoption/notices.h>
#include <qxservice/stockoption/order_reports.h>
#include <qxservice/stockoption/orders.h>
#include <qxservice/stockoption/positions.h>
#include <qxservice/stockoption/statements.h>

namespace qxservice {

/// Registers the 64 stock-option record types (ids 2701 to 2768) and returns 0. Needs regist_BaseRecords().
extern "C" QX_API int regist_StockOptionCommon();

}  // namespace qxservice
