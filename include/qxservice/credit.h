#pragma once

// Credit (margin) trading: an account borrows money or securities from its broker against collateral.
//
// The names use these words throughout:
//
//     Fin        financing: buying with borrowed money
//     Slo        securities lending: selling borrowed securities short
//     Assure     collateral
//     Bail       margin
//     Subject    a security that may be bought on financing or sold short
//     Compact    the debt that one such trade opens
//     Entrust    an order
//     Business   what was traded when the compact was opened
//     Real       still owed
//     Balance    an amount of money; Vol and, on an integer, Amount are quantities
//     Fare       fees
//     Enable     available
//     Statics    totals

#include <qxservice/baserecords.h>
#include <qxservice/credit/account_detail.h>
#include <qxservice/credit/compacts.h>
#include <qxservice/credit/subjects.h>

namespace qxservice {

/// Registers the 13 credit record types (ids 13901 to 13918) and returns 0. Needs regist_BaseRecords().
extern "C" QX_API int regist_CreditStructs();

}  // namespace qxservice
