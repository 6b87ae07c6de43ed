#include <qxservice/framework/schema.h>
#include <qxservice/riskcontrol/stock_lists.h>

namespace qxservice {

QX_SCHEMA(CStkBasicRCRate) {
    QX_FIELD(1, warn_value);
    QX_FIELD(2, stop_value);
    QX_FIELD(3, key);
    QX_FIELD(4, desc);
}

QX_SCHEMA(CStkBasicRC) { QX_FIELD(1, rate); }

QX_SCHEMA(CStkRestrictList) {
    QX_FIELD(1, white);
    QX_FIELD(2, black);
    QX_FIELD(3, auto_black).label("自动导入黑名单");
}

QX_SCHEMA(CStkRestrictCategory) {
    QX_FIELD(1, white);
    QX_FIELD(2, black);
}

QX_SCHEMA(CStkConfigAccount) {
    QX_FIELD(1, m_accountInfo);
    QX_FIELD(2, m_default);
    QX_FIELD(3, stocks);
    QX_FIELD(4, category);
    QX_FIELD(5, m_strAccountName).label("所属账号");
    QX_FIELD(6, m_bNoSellLimit).label("不限制卖出");
}

QX_SCHEMA(CFutureConfigAccount) {
    QX_FIELD(1, m_accountInfo);
    QX_FIELD(2, stocks);
    QX_FIELD(3, category);
    QX_FIELD(4, m_bNoSellLimit).label("不限制卖出");
}

QX_SCHEMA(CStkNumericCompliance) {
    QX_FIELD(1, m_bCheckAccountMaxOrderTimes);
    QX_FIELD(2, m_nAccountMaxOrderTimes);
    QX_FIELD(3, m_bIsOnlyWaring);
    QX_FIELD(4, m_bCheckFinUnClosedCompactNum);
    QX_FIELD(5, m_nFinUnClosedCompactNum);
    QX_FIELD(6, m_bCheckSloUnClosedCompactNum);
    QX_FIELD(7, m_nSloUnClosedCompactNum);
}

QX_SCHEMA(CBuyBackRCConfig) {
    QX_FIELD(1, m_strMarket);
    QX_FIELD(2, m_strCode);
    // Each of the seven switches has the text "false" for its label. Hosts know them so.
    QX_FIELD(3, m_bOrderPriceLimit).label("false");
    QX_FIELD(4, m_dLowOrderPrice);
    QX_FIELD(5, m_dUpOrderPrice);
    QX_FIELD(6, m_bNonTradeDate).label("false");
    QX_FIELD(7, m_strNonTradeDate);
    QX_FIELD(8, m_b5DayBuybackNum).label("false");
    QX_FIELD(9, m_n5DayBuybackNum);
    QX_FIELD(10, m_n4DayBuybackNum);
    QX_FIELD(11, m_bSingleUpLimit).label("false");
    QX_FIELD(12, m_nSingleUpLimit);
    QX_FIELD(13, m_b90DayTotalSellProportion).label("false");
    QX_FIELD(14, m_d90DayTotalSellProportion);
    QX_FIELD(15, m_n89DayTotalSellNum);
    QX_FIELD(16, m_bHoldStockDownLimit).label("false");
    QX_FIELD(17, m_nHoldStockDownLimit);
    QX_FIELD(18, m_bSellNumProportion).label("false");
    QX_FIELD(19, m_dSellNumProportion);
    QX_FIELD(20, m_nIniPosition);
    QX_FIELD(21, m_nCurrentIniPosition);
}

}  // namespace qxservice
