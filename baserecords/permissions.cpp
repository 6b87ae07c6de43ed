/*
 * Gives the permission and trade switch records their numbered field lists, and CAlgoTradeType a
 * log text as well. Numbering starts at 1 in each record, so a number means something only
 * together with its type.
 */
#include <qxservice/baserecords/permissions.h>
#include <qxservice/framework/log_text.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CGlobalFeaturePermissionInfo) { QX_FIELD(1, m_features); }

QX_SCHEMA(CMdlTradeType) {
    QX_FIELD(1, m_bStock);
    QX_FIELD(2, m_bFuture);
    QX_FIELD(3, m_bOption);
}

QX_SCHEMA(CWholeQuotedivision) { QX_FIELD(1, m_markets); }

QX_SCHEMA(CProductTradeType) { QX_FIELD(1, m_brokerTypes); }

QX_SCHEMA(CShortcutApproval) { QX_FIELD(1, m_bEnabled); }

QX_SCHEMA(CRevokeOrder) { QX_FIELD(1, m_bEnabled); }

QX_SCHEMA(CAutoAcceptOrExecuteOrder) {
    QX_FIELD(1, m_bAutoAccept);
    QX_FIELD(2, m_bAutoExecute);
}

QX_SCHEMA(CAlgoTradeType) {
    QX_FIELD(1, m_strAlgoName);
    QX_FIELD(2, m_bEnabled);
}

// Names both schema fields again by hand; a third would need its own line here.
bson::StringBuilder& CAlgoTradeType::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_strAlgoName);
    QX_LOG(m_bEnabled);
    return out;
}

QX_SCHEMA(CPythonModelWhite) {
    QX_FIELD(1, m_strModuleName);
    QX_FIELD(2, m_strRemark);
}

}  // namespace qxservice
