#pragma once

// Categories of securities, and the templates, approvals and workflows of risk control.
//
// A category is a group, conditional or custom one. Each kind pairs the platform's CCategoryInfo, which gives it its
// key, with an m_description: the records that define the category, not a text.

#include <qxservice/backoffice/fwd.h>
#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/baserecords/risk_limits.h>
#include <qxservice/baserecords/securities.h>
#include <qxservice/framework/record.h>
#include <qxservice/riskcontrol/account_configs.h>

#include <string>
#include <vector>

namespace qxservice {

/// Joins categories with logical operators, as part of a group category.
class QX_API CItsmGroupCategorySubInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::vector<int> m_nCatalogID;  ///< The ids of the categories joined: a list, despite the prefix.
    std::vector<int> m_logicalOperation;

    QX_KEYED_RECORD(CItsmGroupCategorySubInfo, 12215, m_nId)
};

/// A category made by combining others.
class QX_API CItsmGroupCategoryInfo : public IData {
public:
    CCategoryInfoPtr m_categoryInfo;
    std::vector<CItsmGroupCategorySubInfoPtr> m_description;

    QX_KEYED_RECORD(CItsmGroupCategoryInfo, 12216, m_categoryInfo)
};

/// The condition of a conditional category: an asset index must lie within a range.
class QX_API CItsmConditionalCategorySubInfo : public IData {
public:
    int m_nId = kUnsetInt;
    int m_nBaseCategoryId = kUnsetInt;  ///< The category of the dynamic dimension that it is based on.
    int m_nIndexId = kUnsetInt;
    std::string m_strIndex;  ///< The name of the asset index.
    CValueRange m_valueRange;
    int m_nType = kUnsetInt;

    QX_KEYED_RECORD(CItsmConditionalCategorySubInfo, 12217, m_nId)
};

/// A category of the securities that meet a condition.
class QX_API CItsmConditionalCategoryInfo : public IData {
public:
    CCategoryInfoPtr m_categoryInfo;
    CItsmConditionalCategorySubInfoPtr m_description;

    QX_KEYED_RECORD(CItsmConditionalCategoryInfo, 12218, m_categoryInfo)
};

/// One security of a custom category.
class QX_API CItsmCustomCategorySubInfo : public IData {
public:
    int m_nID = kUnsetInt;  ///< Numbers this entry.
    int m_nCategoryId = kUnsetInt;
    std::string m_strMarket;
    std::string m_strMarketName;
    std::string m_strCode;
    std::string m_strCodeName;  ///< The security's name.

    QX_KEYED_RECORD(CItsmCustomCategorySubInfo, 12219, m_nID)
};

/// A category whose securities are listed one by one.
class QX_API CItsmCustomCategoryInfo : public IData {
public:
    CCategoryInfoPtr m_categoryInfo;
    std::vector<CItsmCustomCategorySubInfoPtr> m_description;

    QX_KEYED_RECORD(CItsmCustomCategoryInfo, 12220, m_categoryInfo)
};

/// A file of categories imported from an outside source.
class QX_API CItsm3rdPartyCategoryInfo : public IData {
public:
    int m_nInsitutionID = kUnsetInt;
    EZq3rdPartyCategoryType m_eFileType{0};
    std::string m_strFileName;
    bson::BSONObj m_content;
    int m_nUserId = kUnsetInt;  ///< Who imported it.

    QX_RECORD(CItsm3rdPartyCategoryInfo, 12281)
};

/// The instruments that a category has in one market.
class QX_API CategoryItemInfo : public IData {
public:
    int m_nCategoryId = kUnsetInt;
    std::string m_strMarket;
    std::string m_strMarketName;
    std::vector<std::string> m_strCode;  ///< Their ids: a list, despite the prefix, as is the next.
    std::vector<std::string> m_strCodeName;  ///< Their names.

    QX_RECORD(CategoryItemInfo, 16385)
};

/// A named set of risk-control settings, to be applied to products or accounts.
class QX_API CItsmRcTemplate : public IData {
public:
    int m_nId = kUnsetInt;
    EZqRcTemplateType m_eType{200};
    std::string m_strName;
    std::string m_strContent;
    std::string m_strMemo;
    bool m_bEnabled = false;
    int m_nCreatorId = kUnsetInt;
    std::string m_strCreator;
    std::string m_strCreateTime;
    int m_nUpdaterId = kUnsetInt;
    std::string m_strUpdater;
    std::string m_strUpdateTime;
    int m_nInstitutionId = kUnsetInt;
    std::string m_strInstitutionName;
    std::string m_strDiskSerialNumber;

    QX_KEYED_RECORD(CItsmRcTemplate, 12253, m_nId)
};

/// A named collection of risk-control templates.
class QX_API CItsmRcTemplateGroup : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strName;
    std::string m_strMemo;
    bool m_bEnabled = false;
    int m_nCreatorId = kUnsetInt;
    std::string m_strCreator;
    std::string m_strCreateTime;
    int m_nUpdaterId = kUnsetInt;
    std::string m_strUpdater;
    std::string m_strUpdateTime;
    int m_nInstitutionId = kUnsetInt;
    std::string m_strInstitutionName;
    std::vector<int> m_vRcTemplateId;

    QX_KEYED_RECORD(CItsmRcTemplateGroup, 12373, m_nId)
};

/// A product's risk-control settings and the templates applied to it. Through m_config, its key is the product's id.
class QX_API CItsmProductRCConfig : public IData {
public:
    CProductRCConfigPtr m_config;
    int m_nTradeTemplateId = kUnsetInt;  ///< Restrictions on trading.
    int m_nAssetTemplateId = kUnsetInt;  ///< Limits on asset ratios.
    int m_nPriceTemplateId = kUnsetInt;  ///< Limits on both volume and price.
    int m_nStopLossTemplateId = kUnsetInt;

    QX_KEYED_RECORD(CItsmProductRCConfig, 12272, m_config)
};

/// An account's risk-control settings and the templates applied to it. Through m_config, its key is the account's.
class QX_API CItsmAccountRCConfig : public IData {
public:
    CAccountRCConfigPtr m_config;
    int m_nAssetTemplateId = kUnsetInt;  ///< Limits on asset ratios.
    int m_nComplianceTemplateId = kUnsetInt;  ///< Limits on volume and price.

    QX_KEYED_RECORD(CItsmAccountRCConfig, 12274, m_config)
};

/// The reply that tells which products use a template.
class QX_API CItsmRcTemplateProductUsageResp : public IData {
public:
    std::vector<int> m_productIDs;

    QX_RECORD(CItsmRcTemplateProductUsageResp, 12273)
};

/// The reply that tells which accounts use a template.
class QX_API CItsmRcTemplateAccountUsageResp : public IData {
public:
    std::vector<CItsmAccountInfoPtr> m_accounts;

    QX_RECORD(CItsmRcTemplateAccountUsageResp, 12275)
};

/// A change to risk control that is submitted for approval, and the decision on it.
class QX_API CItsmRcApprovalInfo : public IData {
public:
    int m_nId = kUnsetInt;
    int m_nSubmitUserId = kUnsetInt;
    std::string m_strSubmitUser;
    std::string m_strCreateTime;
    EZQRCApprovalStatus m_eStatus{0};
    EZQRCApprovalType m_eType{0};
    std::string m_strRiskContent;  ///< What is to be approved.
    int m_nRiskId = kUnsetInt;  ///< The id of the risk-control object concerned.
    std::vector<IDataPtr> m_target;  ///< That object. One element is expected, but nothing enforces it.
    int m_nApproveUserId = kUnsetInt;
    std::string m_strApproveUser;
    std::string m_strApproveTime;
    int m_nInstitutionId = kUnsetInt;
    std::string m_strInstitutionName;
    std::string m_tags;

    QX_KEYED_RECORD(CItsmRcApprovalInfo, 12244, m_nId)
};

/// A reusable set of steps for a product's workflow. The parent is part of the key.
class QX_API CItsmWorkflowTemplate : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strName;
    int m_nParentId = kUnsetInt;
    std::vector<CProductWorkFlowNodePtr> m_nodes;

    QX_KEYED_RECORD(CItsmWorkflowTemplate, 12258, m_nId, m_nParentId)
};

}  // namespace qxservice
