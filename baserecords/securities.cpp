/*
 * Gives CStockInfo and CCategoryInfo their numbered field lists, and CCategoryInfo a log text that
 * has to be kept in step with its schema by hand.
 */
#include <qxservice/baserecords/securities.h>
#include <qxservice/framework/log_text.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CStockInfo) {
    QX_FIELD(1, m_strExchangeID);
    QX_FIELD(2, m_strInstrumentID);
    QX_FIELD(3, m_strInstrumentName);
}

QX_SCHEMA(CCategoryInfo) {
    QX_FIELD(1, m_nId);
    QX_FIELD(2, m_strName);
}

bson::StringBuilder& CCategoryInfo::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_nId);
    QX_LOG(m_strName);
    return out;
}

}  // namespace qxservice
