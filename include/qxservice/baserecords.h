#pragma once

// The platform's own records and enumerations, which the modules derive from, embed and point to.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/baserecords/instrument_detail.h>
#include <qxservice/baserecords/permissions.h>
#include <qxservice/baserecords/risk_limits.h>
#include <qxservice/baserecords/securities.h>
#include <qxservice/baserecords/trading.h>
#include <qxservice/platform.h>

namespace qxservice {

/// Registers the platform's 37 record types and returns 0. Call it before any module's registration function.
///
/// Like those, it does nothing once it has finished. If it throws, the next call registers what is left.
extern "C" QX_PLATFORM_API int regist_BaseRecords();

}  // namespace qxservice
