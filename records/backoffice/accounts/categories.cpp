#include <qxservice/backoffice/accounts/categories.h>
#include <qxservice/backoffice/accounts/trading_accounts.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CItsmGroupCategorySubInfo) {
    QX_FIELD(1, m_nId).label("分类编号");
    QX_FIELD(2, m_nCatalogID).label("分类ID表");
    QX_FIELD(3, m_logicalOperation).label("逻辑操作符表");
}

QX_SCHEMA(CItsmGroupCategoryInfo) {
    QX_FIELD(1, m_categoryInfo).label("分类基础信息");
    QX_FIELD(2, m_description).label("分类附加信息");
}

QX_SCHEMA(CItsmConditionalCategorySubInfo) {
    QX_FIELD(1, m_nId).label("分类编号");
    QX_FIELD(2, m_nBaseCategoryId).label("动态维度分类编号");
    QX_FIELD(3, m_nIndexId).label("资产指标");
    QX_FIELD(4, m_strIndex).label("资产指标名称");
    QX_FIELD(5, m_valueRange).label("资产范围");
    QX_FIELD(6, m_nType).label("类型");
}

QX_SCHEMA(CItsmConditionalCategoryInfo) {
    QX_FIELD(1, m_categoryInfo).label("分类基础信息");
    QX_FIELD(2, m_description).label("分类附加信息");
}

QX_SCHEMA(CItsmCustomCategorySubInfo) {
    QX_FIELD(1, m_nID).label("子分类编号");
    QX_FIELD(2, m_nCategoryId).label("分类编号");
    QX_FIELD(3, m_strMarket).label("市场");
    QX_FIELD(4, m_strMarketName).label("市场名称");
    QX_FIELD(5, m_strCode).label("代码");
    QX_FIELD(6, m_strCodeName).label("代码名称");
}

QX_SCHEMA(CItsmCustomCategoryInfo) {
    QX_FIELD(1, m_categoryInfo).label("分类基础信息");
    QX_FIELD(2, m_description).label("分类附加信息");
}

QX_SCHEMA(CItsm3rdPartyCategoryInfo) {
    QX_FIELD(1, m_nInsitutionID);
    QX_FIELD(2, m_eFileType).label("分类文件类型");
    QX_FIELD(3, m_strFileName).label("分类文件名称");
    QX_FIELD(4, m_content).label("分类文件内容");
    QX_FIELD(5, m_nUserId).label("导入用户id");
}

QX_SCHEMA(CategoryItemInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, m_nCategoryId).label("分类编号").tagA(3);
    QX_FIELD(2, m_strMarket).label("市场").tagA(3);
    QX_FIELD(3, m_strMarketName).label("市场名称").tagA(3);
    QX_FIELD(4, m_strCode).label("合约ID").tagA(3);
    QX_FIELD(5, m_strCodeName).label("合约名称").tagA(3);
}

QX_SCHEMA(CItsmRcTemplate) {
    schema.defaultMask(0);
    QX_FIELD(1, m_nId).label("编号");
    QX_FIELD(2, m_eType).label("类型").mask(0x7FE);
    QX_FIELD(3, m_strName).label("名称").mask(0x7FE);
    QX_FIELD(4, m_strContent).label("内容").mask(0x7FE);
    QX_FIELD(5, m_strMemo).label("备注").mask(0x7FE);
    QX_FIELD(6, m_bEnabled).label("是否启用").mask(0x7FE);
    QX_FIELD(7, m_nCreatorId).label("创建人ID");
    QX_FIELD(8, m_strCreator).label("创建人");
    QX_FIELD(9, m_strCreateTime).label("创建时间");
    QX_FIELD(10, m_nUpdaterId).label("更新人ID");
    QX_FIELD(11, m_strUpdater).label("更新人");
    QX_FIELD(12, m_strUpdateTime).label("更新时间");
    QX_FIELD(13, m_nInstitutionId).label("机构ID");
    QX_FIELD(14, m_strInstitutionName).label("机构");
    QX_FIELD(15, m_strDiskSerialNumber).label("磁盘序列号");
}

QX_SCHEMA(CItsmRcTemplateGroup) {
    schema.defaultMask(0);
    QX_FIELD(1, m_nId).label("编号");
    QX_FIELD(2, m_strName).label("名称");
    QX_FIELD(3, m_strMemo).label("备注");
    QX_FIELD(4, m_bEnabled).label("是否启用").mask(0x7FE);
    QX_FIELD(5, m_nCreatorId).label("创建人ID");
    QX_FIELD(6, m_strCreator).label("创建人");
    QX_FIELD(7, m_strCreateTime).label("创建时间");
    QX_FIELD(8, m_nUpdaterId).label("更新人ID");
    QX_FIELD(9, m_strUpdater).label("更新人");
    QX_FIELD(10, m_strUpdateTime).label("更新时间");
    QX_FIELD(11, m_nInstitutionId).label("机构ID");
    QX_FIELD(12, m_strInstitutionName).label("机构");
    QX_FIELD(13, m_vRcTemplateId).label("包含的风控模板ID");
}

QX_SCHEMA(CItsmProductRCConfig) {
    QX_FIELD(1, m_config).label("风控设置");
    QX_FIELD(2, m_nTradeTemplateId).label("交易限制模板");
    QX_FIELD(3, m_nAssetTemplateId).label("资产比例模板");
    QX_FIELD(4, m_nPriceTemplateId).label("量价限制模板");
    QX_FIELD(5, m_nStopLossTemplateId).label("产品止损模板");
}

QX_SCHEMA(CItsmAccountRCConfig) {
    QX_FIELD(1, m_config).label("风控设置");
    QX_FIELD(2, m_nAssetTemplateId).label("资产比例模板");
    QX_FIELD(3, m_nComplianceTemplateId).label("量价限制模板");
}

QX_SCHEMA(CItsmRcTemplateProductUsageResp) { QX_FIELD(1, m_productIDs).label("产品列表"); }

QX_SCHEMA(CItsmRcTemplateAccountUsageResp) { QX_FIELD(1, m_accounts).label("账号列表"); }

QX_SCHEMA(CItsmRcApprovalInfo) {
    QX_FIELD(1, m_nId).label("编号");
    QX_FIELD(2, m_nSubmitUserId).label("创建人ID");
    QX_FIELD(3, m_strSubmitUser).label("创建人");
    QX_FIELD(4, m_strCreateTime).label("创建时间");
    QX_FIELD(5, m_eStatus).label("审核状态");
    QX_FIELD(6, m_eType).label("类型");
    QX_FIELD(7, m_strRiskContent).label("待审批内容");
    QX_FIELD(8, m_nRiskId).label("风控对象id");
    QX_FIELD(9, m_target).label("风控对象大小为1");
    QX_FIELD(10, m_nApproveUserId).label("审核人ID");
    QX_FIELD(11, m_strApproveUser).label("审核人");
    QX_FIELD(12, m_strApproveTime).label("审核时间");
    QX_FIELD(13, m_nInstitutionId).label("机构ID");
    QX_FIELD(14, m_strInstitutionName).label("机构名称");
    QX_FIELD(15, m_tags);
}

QX_SCHEMA(CItsmWorkflowTemplate) {
    schema.defaultMask(0);
    QX_FIELD(1, m_nId).label("编号");
    QX_FIELD(2, m_strName).label("用户名");  // Labelled "user name".
    QX_FIELD(3, m_nParentId).label("编号");  // The same label as m_nId.
    QX_FIELD(4, m_nodes).label("节点").mask(0x7FE);
}

}  // namespace qxservice
