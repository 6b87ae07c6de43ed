#pragma once

// Round-trip trading, which the names call "Rotate": its users and their rights.

#include <qxservice/baserecords.h>
#include <qxservice/roundtrip/users.h>

namespace qxservice {

/// Registers the 3 round-trip record types (ids 2401, 2405 and 2413) and returns 0. Needs regist_BaseRecords().
extern "C" QX_API int regist_LzrPbCommon();

}  // namespace qxservice
