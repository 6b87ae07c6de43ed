#pragma once

// Declares each record type of the module together with its pointer type.

#include <boost/shared_ptr.hpp>

namespace qxservice {

using CCreateRotateProductReqPtr = boost::shared_ptr<class CCreateRotateProductReq>;
using CRotateUserSettingPtr = boost::shared_ptr<class CRotateUserSetting>;
using CStopRotateAccountReqPtr = boost::shared_ptr<class CStopRotateAccountReq>;

}  // namespace qxservice
