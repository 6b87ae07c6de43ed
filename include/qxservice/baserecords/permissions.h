#pragma once

// What a user, an institution or an account is allowed to do. Everything starts as not allowed.

#include <qxservice/baserecords/fwd.h>
#include <qxservice/framework/record.h>

#include <string>
#include <vector>

namespace qxservice {

/// The features that are switched on for the whole installation.
class QX_PLATFORM_API CGlobalFeaturePermissionInfo : public IData {
public:
    std::vector<std::string> m_features;

    QX_RECORD(CGlobalFeaturePermissionInfo, 676)
};

/// The kinds of trade that strategy models may place.
class QX_PLATFORM_API CMdlTradeType : public IData {
public:
    bool m_bStock = false;
    bool m_bFuture = false;
    bool m_bOption = false;

    QX_RECORD(CMdlTradeType, 690)
};

/// The markets for which a user receives the full push of quotes.
class QX_PLATFORM_API CWholeQuotedivision : public IData {
public:
    std::vector<std::string> m_markets;

    QX_RECORD(CWholeQuotedivision, 691)
};

/// The lines of business in which an institution's products may trade.
class QX_PLATFORM_API CProductTradeType : public IData {
public:
    std::vector<int> m_brokerTypes;

    QX_RECORD(CProductTradeType, 722)
};

/// Whether instructions may be approved with a shortcut key.
class QX_PLATFORM_API CShortcutApproval : public IData {
public:
    bool m_bEnabled = false;

    QX_RECORD(CShortcutApproval, 735)
};

/// Whether investment advisers may cancel orders.
class QX_PLATFORM_API CRevokeOrder : public IData {
public:
    bool m_bEnabled = false;

    QX_RECORD(CRevokeOrder, 752)
};

/// Whether new instructions go ahead without a trader's action.
class QX_PLATFORM_API CAutoAcceptOrExecuteOrder : public IData {
public:
    bool m_bAutoAccept = false;
    bool m_bAutoExecute = false;

    QX_RECORD(CAutoAcceptOrExecuteOrder, 754)
};

/// The permission to use one trading algorithm.
class QX_PLATFORM_API CAlgoTradeType : public IData {
public:
    std::string m_strAlgoName;
    bool m_bEnabled = false;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_RECORD(CAlgoTradeType, 30007)
};

/// One entry of a white or black list of the Python modules that strategies import.
class QX_PLATFORM_API CPythonModelWhite : public IData {
public:
    std::string m_strModuleName;
    std::string m_strRemark;

    QX_RECORD(CPythonModelWhite, 30008)
};

}  // namespace qxservice
