#include <qxservice/clienttrader/trade_settings.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CBrokerTradeTimeInfoRange) {
    QX_FIELD(1, from);
    QX_FIELD(2, to);
}

QX_SCHEMA(CBrokerTradeTimeInfo) {
    QX_FIELD(1, m_nPlatformId);
    QX_FIELD(2, m_strBrokerId);
    QX_FIELD(3, day);
    QX_FIELD(4, night);
}

QX_SCHEMA(CMarketTradeDateInfo) {
    QX_FIELD(1, id);
    QX_FIELD(2, value);
}

QX_SCHEMA(CFtInstrumentStopLoss) {
    QX_FIELD(1, m_nFakePlaceHolder).label("其实已经用不着了，为了不影响下面的struct id，占位").mask(0);
}

QX_SCHEMA(CFtAccountStopLoss) {
    schema.defaultMask(0);
    QX_FIELD(1, m_bAccordToProcess);
    QX_FIELD(2, m_bEnableMinCapital);
    QX_FIELD(3, m_dMinCapital);
    QX_FIELD(4, m_dMinCapitalHintRate);
    QX_FIELD(5, m_instrumentStopLossMap);
}

QX_SCHEMA(StockCommissionInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, stock);
    QX_FIELD(2, m_commisionRate);
    QX_FIELD(3, m_minCommision);
    QX_FIELD(4, m_dTransFee);
    QX_FIELD(5, m_dMinTransFee);
    QX_FIELD(6, m_dBidStampTax);
    QX_FIELD(7, m_dAskStampTax);
    QX_FIELD(8, m_dMultiplier);
}

QX_SCHEMA(AccountCommissionInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, m_account);
    QX_FIELD(2, m_commissions);
}

}  // namespace qxservice
