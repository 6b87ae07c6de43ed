/*
 * Checks the back office user, permission and login records. Besides exact log and key texts, the
 * tests pin field numbers with their gaps, a start value that matters for permissions, and the
 * reading of login responses whose contents belong to several modules. Such responses rely on the
 * type number stored in each nested object, which decides the class that is created.
 */
#include <qxservice/backoffice.h>
#include <qxservice/clienttrader.h>

#include "support/expectations.h"

namespace qxservice::test {
namespace {

TEST(BackOfficeUsers, LogTexts) {
    // The login case sets secrets in a plain field, in m_rsaSign and two levels down in
    // m_identifyingCode, and none may reach the text. The permission map is written in the
    // document as alternating keys and values, and is logged in key order: b, 2, a, 0 becomes
    // a:0,b:2.
    expectLogTexts({
        {CItsmLoginParam::kTypeId,
         R"({'m_strUserName': 'u', 'm_strEncryptedPassword': 'secret', 'm_strMacAddr': 'm', 'm_strRealAddress': 'a',
             'm_rsaSign': {'k': 'secret'}, 'm_identifyingCode': {'m_content': {'code': 'secret'}}})",
         "m_strUserName:u,m_strMacAddr:m,m_strRealAddress:a,"},
        {CItsmUserSettingPermissionInfo::kTypeId, "{'m_nREITsProceduralTrade': 1}", "m_nREITsProceduralTrade:1,"},
        {CItsmUserSettingPermissionInfo::kTypeId,
         "{'m_nREITsProceduralTrade': 7, 'm_mapPermision': ['b', 2, 'a', 0], 'm_mTradeAlgoRange': [{}]}",
         "m_nREITsProceduralTrade:7,m_mapPermision[a:0,b:2,]"},
    });
}

TEST(BackOfficeUsers, KeyTexts) {
    // Some keys are narrower than the record: the lock record uses m_nId and ignores the user, and
    // two mobile devices of the same type share a key whatever their uid. The -1 in the student
    // key is the start value of a field the document does not set.
    expectKeyTexts({
        {CItsmAuthInfo::kTypeId, "{'m_nRoleId': 3, 'm_nUserId': 7, 'm_nAuth': 5, 'm_nTempId': 9}", "3____7____9"},
        {CItsmUserLoginInfo::kTypeId, "{'m_nId': -1, 'm_nUserGroup': 2, 'm_strRealName': 'li', 'm_nActive': 1}",
         "-1____2____li____1"},
        {CItsmLockVerboseInfo::kTypeId, "{'m_nUserId': 5, 'm_nId': 9}", "9"},
        {CItsmUserMacInfo::kTypeId, "{'m_nId': 4, 'm_strMac': 'm'}", "4"},
        {CItsmMobileDeviceInfo::kTypeId, "{'type': 3, 'uid': 'imei'}", "3"},
        {CItsmUserAgreementInfo::kTypeId,
         "{'m_nId': 4, 'm_strTitle': 't', 'm_strContent': 'c', 'm_strNote': 'n', 'm_type': 1}", "4____t____n____1"},
        {CItsmUserAgreementSignatureRecord::kTypeId, "{'m_nUserAgreementId': 4, 'm_nUserId': 9}", "4____9____"},
        {CStudentOrTeacherUserInfo::kTypeId, "{'name': 'n', 'user_id': 'u', 'school': 's', 'college': 'c', 'sno': '8'}",
         "n____-1____u____s____c____8"},
    });
}

TEST(BackOfficeUsers, PasswordsStayOutOfKeysAndLogs) {
    expectKeyTextsAndNoLogText({
        {CItsmUserPasswordInfo::kTypeId, "{'m_nId': 1, 'm_strPwd': 'secret'}", "1"},
        {CItsmUserFormerpasswordInfo::kTypeId, "{'m_nUserId': 2, 'm_strformerPwd': 'secret'}", "2"},
        {CPwdComplexityInfo::kTypeId, "{'m_nId': 3, 'm_strOriginalPassword': 'secret'}", "3"},
        {CItsmUserCreateInfo::kTypeId, "{'m_strUser': 'u', 'm_strPwd': 'secret'}", "u"},
    });
}

TEST(BackOfficeUsers, FieldIdsKeepTheirGaps) {
    // A number listed as unused must stay without a field.
    const std::pair<int, std::string> cases[] = {
        {1224506, "unused"},
        {1224507, "m_rsaSign"},
        {1225402, "unused"},
        {1225414, "m_nAllowSubAccountNum"},
        {1225425, "m_nCurT0AuthUserNum"},
        {1230850, "unused"},
        {1230852, "m_nShowModel"},
        {1230871, "m_nAllowCloudAndVirtualHost"},
        {1230898, "m_mapPermision"},
    };
    for (const auto& [id, name] : cases) {
        // A field number is the type number times 100 plus the field's own number, so 1224506 /
        // 100 gives type 12245 and leaves field 6.
        const FieldDes* field = schemaOf(*TypeManager::instance()->create(id / 100)).findField(id);
        EXPECT_EQ(field ? field->name : "unused", name) << id;
    }
}

TEST(BackOfficeUsers, CloudHostsAreOffUntilGranted) {
    // A document that lacks this field leaves the start value in place, so it must mean not
    // granted.
    EXPECT_EQ(CItsmUserSettingPermissionInfo().m_nAllowCloudAndVirtualHost, 0);
}

TEST(BackOfficeUsers, OnlineUserTypeIsCompositeButReadsAnInt) {
    const auto user = read<CItsmOnlineUserInfo>("{'m_eZqUserType': 4}");
    EXPECT_EQ(user.m_eZqUserType, 4);
    // The type code says composite although the stored value is a plain integer, so the code alone
    // does not tell how the field is read.
    EXPECT_EQ(schemaOf(user).findField(1231910)->typeCode, EZQ_DATA_TYPE::kComposite);
}

TEST(BackOfficeUsers, LoginResponseReadsRecordsOfOtherModules) {
    const auto response = read<CItsmLoginResponse>(R"({
        'm_userInfo': {'_t': 7114},
        'm_instPerms': [3, {'_t': 12318, 'm_nApi': 0}],
        'm_mapOtherRespInfo': ['more', [{'_t': 12206, 'm_strName': 'trader'}, {'_t': 7114}]]})");

    EXPECT_TRUE(response.m_userInfo);
    ASSERT_TRUE(response.m_instPerms.at(3));
    // m_nApi is set to 0 in the document, and the map entry is found under 3, the item placed
    // before the record.
    EXPECT_EQ(response.m_instPerms.at(3)->m_nApi, 0);

    const auto& more = response.m_mapOtherRespInfo.at("more");
    ASSERT_EQ(more.size(), 2U);
    // The list holds records of different classes, and a cast to the wrong one gives null, so this
    // proves that _t chose the class.
    const auto* role = dynamic_cast<const CItsmRoleInfo*>(more[0].get());
    ASSERT_TRUE(role);
    EXPECT_EQ(role->m_strName, "trader");
    EXPECT_TRUE(dynamic_cast<const CUserInfo*>(more[1].get()));
}

}  // namespace
}  // namespace qxservice::test
