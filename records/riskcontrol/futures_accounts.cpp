#include <qxservice/framework/schema.h>
#include <qxservice/riskcontrol/futures_accounts.h>

namespace qxservice {

QX_SCHEMA(CFtCombProductPair) {
    QX_FIELD(1, m_strCode1);
    QX_FIELD(2, m_strCode2);
    QX_FIELD(3, m_eRestriction);
}

QX_SCHEMA(CFtAccountCompliance) {
    QX_FIELD(1, m_mapSingleProduct);
    QX_FIELD(2, m_bAllowAllInstruments);
    QX_FIELD(3, m_vMultiProduct);
}

QX_SCHEMA(CFtAmountsCompliance) {
    QX_FIELD(1, m_strProductID).label("品种");
    QX_FIELD(2, m_dMaxMoneyWarn).label("最大交易金额报警");
    QX_FIELD(3, m_dMaxMoney).label("最大交易金额禁止");
    QX_FIELD(4, m_nMaxAmountWarn).label("最大交易量报警");
    QX_FIELD(5, m_nMaxAmount).label("最大交易量禁止");
    QX_FIELD(6, m_nOrderDirection).label("委托方向");
    QX_FIELD(7, m_nTotalMode).label("额度方式");
    QX_FIELD(8, m_nCalcMode).label("计算方式");
    QX_FIELD(9, m_nHedgeFlags).label("投保标记，风控专用");
}

QX_SCHEMA(CFtConfigAccount) {
    QX_FIELD(1, m_accountInfo);
    QX_FIELD(2, m_strIdcName);
    QX_FIELD(3, m_strQuoteIdcName);
    QX_FIELD(4, m_eAuthType);
    QX_FIELD(5, m_strAuthID);
    QX_FIELD(6, m_strSubAccountID);
    QX_FIELD(7, m_dInitMoney);
    QX_FIELD(8, m_dOtherBalance);
    QX_FIELD(9, m_nTradingWeight);
    QX_FIELD(10, m_strOpenDate);
    QX_FIELD(11, m_compliance);
    QX_FIELD(12, m_riskControl);
    QX_FIELD(13, m_bEnable).label("账号是否启用");
    QX_FIELD(14, m_dFinMaxQuota);
    QX_FIELD(15, m_dSloMaxQuota);
    QX_FIELD(16, m_dBalanceValue);
    QX_FIELD(17, m_bQuick).label("账号是否启用快速");
    QX_FIELD(18, m_bNonZqSubAccount).label("是否为非霁岚的子账号");
    QX_FIELD(19, m_nAccountStopStatus).label("账号错误停用状态");
    QX_FIELD(20, m_emailRCs).label("邮件短信风控").mask(0);
    QX_FIELD(21, m_singleCompliances).label("证券与信用个股比例合规");
    QX_FIELD(22, m_compliancesForArbitrage).label("套利合规设置");
    QX_FIELD(23, m_compliancesForHedge).label("套保合规设置");
    QX_FIELD(24, m_participationRC).label("参与度合规");
    QX_FIELD(25, m_pollingTradePriceInterval).label("交易价格限制轮询时间");
    QX_FIELD(26, m_tradePriceLimit).label("交易价格限制风控");
    QX_FIELD(27, m_strOrderAccount).label("订单账号");
    QX_FIELD(28, m_strOrderPassword).label("订单密码").mask(0);
}

}  // namespace qxservice
