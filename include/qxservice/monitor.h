#pragma once

// System monitoring: what to watch on hosts, market-data sources and trading lines, and what was seen there.
//
// "Quote" in a name means market data, and a "line" is a connection to a broker's trading system. Measurements,
// thresholds and times are in the units and forms that their sender chose: nothing here converts or checks them.

#include <qxservice/baserecords.h>
#include <qxservice/monitor/configs.h>
#include <qxservice/monitor/host_samples.h>
#include <qxservice/monitor/requests.h>

namespace qxservice {

/// Registers EQuoteType and the 24 monitoring record types (ids 14500 to 14524, without 14518) and returns 0. Needs no
/// other module.
extern "C" QX_API int regist_MonitorStructs();

}  // namespace qxservice
