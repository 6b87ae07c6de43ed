#include <qxservice/backoffice/users/passwords.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CItsmUserPasswordInfo) {
    QX_FIELD(1, m_nId).label("用户Id");
    QX_FIELD(2, m_strPwd).label("加密后的密码");
    QX_FIELD(3, m_nPwdOpUserId).label("修改密码的用户Id");
}

QX_SCHEMA(CItsmUserFormerpasswordInfo) {
    QX_FIELD(1, m_nUserId).label("用户ID");
    QX_FIELD(2, m_strformerPwd).label("加密后的旧密码");
    QX_FIELD(3, m_strModifyTime).label("创建时间");
}

QX_SCHEMA(CPwdComplexityInfo) {
    schema.defaultMask(0x1007FE);
    QX_FIELD(1, m_nValidityDay).label("有效期").mask(0x7FE);
    QX_FIELD(2, m_nUnrepateNum).label("不能重复次数").mask(0x7FE);
    QX_FIELD(3, m_nPasswordLen).label("密码长度").mask(0x7FE);
    QX_FIELD(4, m_strOriginalPassword).label("初始密码").mask(0x7FE);
    QX_FIELD(5, m_bIsFillPwd).label("是否填充初始密码").mask(0x7FE);
    QX_FIELD(6, m_nInvalidRemind).label("密码失效提示");
    QX_FIELD(7, m_nId).label("id");
    QX_FIELD(8, m_strName).label("名称");
    QX_FIELD(9, m_strRemarks).label("备注");
    QX_FIELD(10, m_ePasswordContans).label("密码需同时包含的字符类型").mask(0x5107FE);
    QX_FIELD(11, m_nPasswordFillType).label("初始密码填充方式（0:随机生成，1:手动输入）");
    QX_FIELD(12, m_vApplyRole).label("应用角色");
    QX_FIELD(13, m_bDefault).label("是否默认设置");
}

QX_SCHEMA(CItsmIdentifyingCodeInfo) { QX_FIELD(1, m_content).label("验证码信息"); }

QX_SCHEMA(CItsmUserAgreementInfo) {
    QX_FIELD(1, m_nId).label("编号");
    QX_FIELD(2, m_strTitle).label("信息标题").mask(0xFFE);
    QX_FIELD(3, m_strContent).label("信息内容").mask(0);
    QX_FIELD(4, m_strUpdater).label("更新人");
    QX_FIELD(5, m_strUpdateTime).label("更新时间");
    QX_FIELD(6, m_strNote).label("备注");
    QX_FIELD(7, m_bEnable).label("是否启用");
    QX_FIELD(8, m_roleTypes).label("角色类型").mask(0xFFE);
    QX_FIELD(9, m_type).label("协议类型");
    QX_FIELD(10, m_vAccount).label("已签署的资金账号（仅弱势投资者协议使用）").mask(0xFFE);
}

QX_SCHEMA(CItsmUserAgreementSignatureRecord) {
    QX_FIELD(1, m_nUserAgreementId).label("用户协议ID");
    QX_FIELD(2, m_nUserId).label("用户ID");
    QX_FIELD(3, m_strUserName).label("用户名");
    QX_FIELD(4, m_nRoleType).label("角色类型");
    QX_FIELD(5, m_strMacAddr).label("MAC地址");
    QX_FIELD(6, m_strVersion).label("客户端版本");
    QX_FIELD(7, m_strIP).label("IP地址");
    QX_FIELD(8, m_strDateTime).label("签署时间");
    QX_FIELD(9, m_bStatus).label("状态 签署、撤销");
    QX_FIELD(10, m_strAccountKey).label("签署资金账号（仅弱势投资者协议使用）");
}

}  // namespace qxservice
