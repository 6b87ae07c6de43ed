#pragma once

// Starting and stopping round-trip trading, and what its users may do.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/permissions.h>
#include <qxservice/framework/record.h>
#include <qxservice/roundtrip/fwd.h>

#include <string>

namespace qxservice {

/// Asks to create a round-trip product user for an account. It is keyed by the account, not by the user.
class QX_API CCreateRotateProductReq : public IData {
public:
    CAccountInfoPtr m_account;
    std::string m_strUserName;
    std::string m_strPwd;  ///< The password, carried as given: nothing here hashes it.
    std::string m_strCreateTime;  ///< The day the user was created, which also salts the password.

    QX_KEYED_RECORD(CCreateRotateProductReq, 2401, m_account)
};

/// Asks to end round-trip trading for an account.
class QX_API CStopRotateAccountReq : public IData {
public:
    CAccountInfoPtr m_account;

    QX_KEYED_RECORD(CStopRotateAccountReq, 2405, m_account)
};

/// The login and rights of one round-trip user.
class QX_API CRotateUserSetting : public IData {
public:
    std::string m_strUserName;
    bool m_bRotate = false;  ///< Whether the user may trade round trips.
    std::string m_strPwd;  ///< The password, carried as given: nothing here hashes it.
    std::string m_strCreateTime;  ///< The day the user was created, which also salts the password.
    CMdlTradeTypePtr m_mdlTradeType;  ///< The kinds of trading allowed.
    bool m_bAppLogin = false;  ///< Whether a mobile terminal may log in.
    bool m_bAppTrade = false;  ///< Whether a mobile terminal may trade.

    QX_KEYED_RECORD(CRotateUserSetting, 2413, m_strUserName)
};

}  // namespace qxservice
