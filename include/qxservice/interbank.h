#pragma once

// Bond trading on the interbank market.
//
// The names use these words throughout:
//
//     IBank      interbank
//     Net        of a price: clean, without accrued interest
//     Trustee    the depository that holds a bond in custody
//     ZZD        the central bond depository
//     SQS        the Shanghai clearing house, the other depository
//     Rival      a counterparty
//     Statics    totals

#include <qxservice/baserecords.h>
#include <qxservice/interbank/bonds.h>

namespace qxservice {

/// Registers the 3 interbank record types (ids 22902, 22903 and 22906) and returns 0. Needs regist_BaseRecords().
extern "C" QX_API int regist_InterBankCommon();

}  // namespace qxservice
