#include <qxservice/credit.h>
#include <qxservice/framework/registration.h>

namespace qxservice {

int regist_CreditStructs() {
    return registerOnce([] {
        regist_<CStkSubjects>();
        regist_<CStkCompacts>();
        regist_<CCreditAccountDetail>();
        regist_<CCreditSloEnableAmount>();
        regist_<CStkCompactsStatics>();
        regist_<CSetCreditRepayPriorityReq>();
        regist_<CCreditAssure>();
        regist_<CCreditSubjects>();
        regist_<CCreditSloCode>();
        regist_<CStkClosedCompacts>();
        regist_<CStkUnClosedCompacts>();
        regist_<CStkUnClosedCompactsStatics>();
        regist_<CCreditCompactRenewalApply>();
    });
}

}  // namespace qxservice
