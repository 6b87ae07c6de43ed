#pragma once

// Declares each record type of the module together with its pointer type.

#include <boost/shared_ptr.hpp>

namespace qxservice {

using CBondInfoDetailPtr = boost::shared_ptr<class CBondInfoDetail>;
using CCounterpartyDetailPtr = boost::shared_ptr<class CCounterpartyDetail>;
using CIBankPositionStaticsPtr = boost::shared_ptr<class CIBankPositionStatics>;

}  // namespace qxservice
