#include <qxservice/framework/registration.h>
#include <qxservice/roundtrip.h>

namespace qxservice {

int regist_LzrPbCommon() {
    return registerOnce([] {
        regist_<CCreateRotateProductReq>();
        regist_<CStopRotateAccountReq>();
        regist_<CRotateUserSetting>();
    });
}

}  // namespace qxservice
