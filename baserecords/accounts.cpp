/*
 * Gives the account, broker and product records their numbered field lists, and two of them a log
 * text. Each schema counts its members from 1 without a gap. The toLogStream() bodies name the
 * same members in the same order, but by hand, so a change to such a schema needs the matching
 * change below it.
 */
#include <qxservice/baserecords/accounts.h>
#include <qxservice/framework/log_text.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CBrokerInfo) {
    QX_FIELD(1, m_nPlatformID);
    QX_FIELD(2, m_strBrokerID);
    QX_FIELD(3, m_strBrokerName);
}

QX_SCHEMA(CAccountInfo) {
    QX_FIELD(1, m_nBrokerType);
    QX_FIELD(2, m_nPlatformID);
    QX_FIELD(3, m_strBrokerID);
    QX_FIELD(4, m_strAccountID);
}

// Returns the stream it was given, so that calls can be chained.
bson::StringBuilder& CAccountInfo::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_nBrokerType);
    QX_LOG(m_nPlatformID);
    QX_LOG(m_strBrokerID);
    QX_LOG(m_strAccountID);
    return out;
}

QX_SCHEMA(CAccountDetail) {
    QX_FIELD(1, m_accountInfo);
    QX_FIELD(2, m_dBalance);
    QX_FIELD(3, m_dAvailable);
    QX_FIELD(4, m_dFrozenCash);
}

// m_accountInfo goes through the same macro as the three amounts after it, although it has fields
// of its own.
bson::StringBuilder& CAccountDetail::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_accountInfo);
    QX_LOG(m_dBalance);
    QX_LOG(m_dAvailable);
    QX_LOG(m_dFrozenCash);
    return out;
}

QX_SCHEMA(CAccountGroup) {
    QX_FIELD(1, m_nId);
    QX_FIELD(2, m_strName);
    QX_FIELD(3, m_accounts);
}

QX_SCHEMA(CSettlementRateInfoConfig) {
    QX_FIELD(1, m_strCurrency);
    QX_FIELD(2, m_dBuyRate);
    QX_FIELD(3, m_dSellRate);
}

QX_SCHEMA(CProduct) {
    QX_FIELD(1, m_nId);
    QX_FIELD(2, m_strCode);
    QX_FIELD(3, m_strName);
    QX_FIELD(4, m_dNetValue);
}

QX_SCHEMA(CProductWorkFlowNode) {
    QX_FIELD(1, m_nStep);
    QX_FIELD(2, m_strName);
    QX_FIELD(3, m_approvers);
}

QX_SCHEMA(LoginReq) {
    QX_FIELD(1, m_strUserName);
    QX_FIELD(2, m_strClientVersion);
    QX_FIELD(3, m_strMacAddr);
}

}  // namespace qxservice
