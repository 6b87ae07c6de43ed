#include <qxservice/framework/registration.h>
#include <qxservice/interbank.h>

namespace qxservice {

int regist_InterBankCommon() {
    return registerOnce([] {
        regist_<CBondInfoDetail>();
        regist_<CCounterpartyDetail>();
        regist_<CIBankPositionStatics>();
    });
}

}  // namespace qxservice
