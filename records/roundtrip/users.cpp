#include <qxservice/framework/schema.h>
#include <qxservice/roundtrip/users.h>

namespace qxservice {

QX_SCHEMA(CCreateRotateProductReq) {
    schema.defaultMask(0);
    QX_FIELD(1, m_account);
    QX_FIELD(2, m_strUserName).label("用户名");
    QX_FIELD(3, m_strPwd).label("用户密码");
    QX_FIELD(4, m_strCreateTime).label("用户创建日期，加盐用");
}

QX_SCHEMA(CStopRotateAccountReq) { QX_FIELD(1, m_account).mask(0); }

QX_SCHEMA(CRotateUserSetting) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strUserName).label("用户名称");
    QX_FIELD(2, m_bRotate).label("是否具有回转权限");
    QX_FIELD(3, m_strPwd).label("用户密码");
    QX_FIELD(4, m_strCreateTime).label("用户创建日期，加盐用");
    QX_FIELD(5, m_mdlTradeType).label("交易类型控制");
    QX_FIELD(6, m_bAppLogin).label("是否允许移动终端登录");
    QX_FIELD(7, m_bAppTrade).label("是否允许移动终端交易");
}

}  // namespace qxservice
