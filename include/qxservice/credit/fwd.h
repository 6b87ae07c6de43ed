#pragma once

// Declares each record type of the module together with its pointer type.

#include <boost/shared_ptr.hpp>

namespace qxservice {

using CCreditAccountDetailPtr = boost::shared_ptr<class CCreditAccountDetail>;
using CCreditAssurePtr = boost::shared_ptr<class CCreditAssure>;
using CCreditCompactRenewalApplyPtr = boost::shared_ptr<class CCreditCompactRenewalApply>;
using CCreditSloCodePtr = boost::shared_ptr<class CCreditSloCode>;
using CCreditSloEnableAmountPtr = boost::shared_ptr<class CCreditSloEnableAmount>;
using CCreditSubjectsPtr = boost::shared_ptr<class CCreditSubjects>;
using CSetCreditRepayPriorityReqPtr = boost::shared_ptr<class CSetCreditRepayPriorityReq>;
using CStkClosedCompactsPtr = boost::shared_ptr<class CStkClosedCompacts>;
using CStkCompactsPtr = boost::shared_ptr<class CStkCompacts>;
using CStkCompactsStaticsPtr = boost::shared_ptr<class CStkCompactsStatics>;
using CStkSubjectsPtr = boost::shared_ptr<class CStkSubjects>;
using CStkUnClosedCompactsPtr = boost::shared_ptr<class CStkUnClosedCompacts>;
using CStkUnClosedCompactsStaticsPtr = boost::shared_ptr<class CStkUnClosedCompactsStatics>;

}  // namespace qxservice
