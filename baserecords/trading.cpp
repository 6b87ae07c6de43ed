/*
 * Gives the order, deal and position records their numbered field lists, and three of them a log
 * text. Five of the records carry m_accountInfo beside the instrument's two identifiers, so each
 * can be read without another record at hand. The log texts repeat their schemas by hand and in
 * the same order.
 */
#include <qxservice/baserecords/trading.h>
#include <qxservice/framework/log_text.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(COrderSetting) {
    QX_FIELD(1, m_ePriceType);
    QX_FIELD(2, m_dPriceOffset);
    QX_FIELD(3, m_nMaxOrderVolume);
}

QX_SCHEMA(CZqOrderTag) {
    QX_FIELD(1, m_nCommandID);
    QX_FIELD(2, m_strStrategyName);
    QX_FIELD(3, m_strRemark);
}

// Shares m_nCommandID with CZqOrderTag, as field 1 in both. The account is therefore field 2 here,
// but field 1 in the order, deal and position records below.
QX_SCHEMA(COrderCommand) {
    QX_FIELD(1, m_nCommandID);
    QX_FIELD(2, m_accountInfo);
    QX_FIELD(3, m_strExchangeID);
    QX_FIELD(4, m_strInstrumentID);
    QX_FIELD(5, m_eDirection);
    QX_FIELD(6, m_dPrice);
    QX_FIELD(7, m_nVolume);
}

QX_SCHEMA(COrderDetail) {
    QX_FIELD(1, m_accountInfo);
    QX_FIELD(2, m_strExchangeID);
    QX_FIELD(3, m_strOrderSysID);
    QX_FIELD(4, m_strInstrumentID);
    QX_FIELD(5, m_eDirection);
    QX_FIELD(6, m_dLimitPrice);
    QX_FIELD(7, m_nVolume);
}

// Logs all seven fields; one added to the schema stays out of the text until it is named here.
bson::StringBuilder& COrderDetail::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_accountInfo);
    QX_LOG(m_strExchangeID);
    QX_LOG(m_strOrderSysID);
    QX_LOG(m_strInstrumentID);
    QX_LOG(m_eDirection);
    QX_LOG(m_dLimitPrice);
    QX_LOG(m_nVolume);
    return out;
}

// Field 3 is the trade here but the order in COrderDetail, so numbers must not be carried from one
// record to the other. m_strOrderSysID is in both.
QX_SCHEMA(CDealDetail) {
    QX_FIELD(1, m_accountInfo);
    QX_FIELD(2, m_strExchangeID);
    QX_FIELD(3, m_strTradeID);
    QX_FIELD(4, m_strOrderSysID);
    QX_FIELD(5, m_strInstrumentID);
    QX_FIELD(6, m_dPrice);
    QX_FIELD(7, m_nVolume);
}

bson::StringBuilder& CDealDetail::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_accountInfo);
    QX_LOG(m_strExchangeID);
    QX_LOG(m_strTradeID);
    QX_LOG(m_strOrderSysID);
    QX_LOG(m_strInstrumentID);
    QX_LOG(m_dPrice);
    QX_LOG(m_nVolume);
    return out;
}

QX_SCHEMA(CPositionDetail) {
    QX_FIELD(1, m_accountInfo);
    QX_FIELD(2, m_strExchangeID);
    QX_FIELD(3, m_strInstrumentID);
    QX_FIELD(4, m_strOpenDate);
    QX_FIELD(5, m_strTradeID);
    QX_FIELD(6, m_dOpenPrice);
    QX_FIELD(7, m_nVolume);
}

bson::StringBuilder& CPositionDetail::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_accountInfo);
    QX_LOG(m_strExchangeID);
    QX_LOG(m_strInstrumentID);
    QX_LOG(m_strOpenDate);
    QX_LOG(m_strTradeID);
    QX_LOG(m_dOpenPrice);
    QX_LOG(m_nVolume);
    return out;
}

QX_SCHEMA(CPositionStatics) {
    QX_FIELD(1, m_accountInfo);
    QX_FIELD(2, m_strExchangeID);
    QX_FIELD(3, m_strInstrumentID);
    QX_FIELD(4, m_nVolume);
    QX_FIELD(5, m_dMarketValue);
}

}  // namespace qxservice
