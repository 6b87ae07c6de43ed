#pragma once

// Passwords, verification codes and the agreements that users sign. The records encrypt and check nothing themselves.

#include <qxservice/backoffice/fwd.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/framework/record.h>

#include <string>
#include <vector>

namespace qxservice {

/// A user's current password.
class QX_API CItsmUserPasswordInfo : public IData {
public:
    int m_nId = kUnsetInt;  ///< The user.
    std::string m_strPwd;  ///< Encrypted by the sender.
    int m_nPwdOpUserId = kUnsetInt;  ///< The user who changed it.

    QX_KEYED_RECORD(CItsmUserPasswordInfo, 12211, m_nId)
};

/// A password that a user once had. The key is the user alone, so a user's whole history shares it.
class QX_API CItsmUserFormerpasswordInfo : public IData {
public:
    int m_nUserId = kUnsetInt;
    std::string m_strformerPwd;  ///< Encrypted by the sender.
    std::string m_strModifyTime;  ///< When this entry was made.

    QX_KEYED_RECORD(CItsmUserFormerpasswordInfo, 12365, m_nUserId)
};

/// The password policy for a set of roles.
class QX_API CPwdComplexityInfo : public IData {
public:
    int m_nValidityDay = 0;
    int m_nUnrepateNum = 1;  ///< How many former passwords may not be used again.
    int m_nPasswordLen = 6;
    std::string m_strOriginalPassword;  ///< The initial password. The record carries it in the clear.
    bool m_bIsFillPwd = false;  ///< Whether the initial password is filled in.
    int m_nInvalidRemind = 0;  ///< How early a user is warned that the password will expire.
    int m_nId = kUnsetInt;
    std::string m_strName;
    std::string m_strRemarks;
    /// A password must contain all these kinds of character.
    EZqPasswordSettingContainsType m_ePasswordContans{15};
    int m_nPasswordFillType = 1;  ///< The initial password: 0 made at random, 1 entered by hand.
    std::vector<int> m_vApplyRole;  ///< The roles that the policy applies to.
    bool m_bDefault = true;

    QX_KEYED_RECORD(CPwdComplexityInfo, 12364, m_nId)
};

/// The verification code that goes with a login. The layout of the document is up to the peers.
class QX_API CItsmIdentifyingCodeInfo : public IData {
public:
    bson::BSONObj m_content;

    QX_RECORD(CItsmIdentifyingCodeInfo, 12314)
};

/// An agreement that users are asked to sign. Its title and note are part of the key, so editing either changes it.
class QX_API CItsmUserAgreementInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strTitle;
    std::string m_strContent;
    std::string m_strUpdater;
    std::string m_strUpdateTime;
    std::string m_strNote;
    bool m_bEnable = false;
    std::vector<int> m_roleTypes;  ///< The roles that it applies to.
    EZqUserAgreementType m_type{0};
    /// The fund accounts that have signed. Only in the agreement for vulnerable investors.
    std::vector<std::string> m_vAccount;

    QX_KEYED_RECORD(CItsmUserAgreementInfo, 12404, m_nId, m_strTitle, m_strNote, m_type)
};

/// A user's signature of an agreement, and where it was given.
class QX_API CItsmUserAgreementSignatureRecord : public IData {
public:
    int m_nUserAgreementId = kUnsetInt;
    int m_nUserId = kUnsetInt;
    std::string m_strUserName;
    int m_nRoleType = kUnsetInt;
    std::string m_strMacAddr;
    std::string m_strVersion;  ///< Of the client.
    std::string m_strIP;
    std::string m_strDateTime;
    bool m_bStatus = true;  ///< Signed or revoked.
    std::string m_strAccountKey;  ///< The fund account that signed. Only in the agreement for vulnerable investors.

    QX_KEYED_RECORD(CItsmUserAgreementSignatureRecord, 12405, m_nUserAgreementId, m_nUserId, m_strAccountKey)
};

}  // namespace qxservice
