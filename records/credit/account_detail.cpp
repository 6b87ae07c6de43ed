#include <qxservice/credit/account_detail.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CCreditAccountDetail) {
    schema.defaultMask(0);
    QX_FIELD(1, m_dPerAssurescaleValue).label("个人维持担保比例").mask(0x107FE).tagA(2).tagB(0x10000).tagC(2);
    QX_FIELD(2, m_dEnableBailBalance).label("可用保证金").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(3, m_dUsedBailBalance).label("已用保证金").mask(0x107EE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(4, m_dAssureEnbuyBalance).label("可买担保品资金").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(5, m_dFinEnbuyBalance).label("可买标的券资金").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(6, m_dSloEnrepaidBalance).label("可还券资金").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(7, m_dFinEnrepaidBalance).label("可还款资金").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(8, m_dFinMaxQuota).label("融资授信额度").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(9, m_dFinEnableQuota).label("融资可用额度").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(10, m_dFinUsedQuota).label("融资已用额度").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(11, m_dFinUsedBail).label("融资已用保证金额").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(12, m_dFinCompactBalance).label("融资合约金额").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(13, m_dFinCompactFare).label("融资合约费用").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(14, m_dFinCompactInterest).label("融资合约利息").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(15, m_dFinMarketValue).label("融资市值").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(16, m_dFinIncome).label("融资合约盈亏").mask(0x107FE).flags(0x402).tagA(2).tagC(2).constantMap({{4, {}}});
    QX_FIELD(17, m_dSloMaxQuota).label("融券授信额度").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(18, m_dSloEnableQuota).label("融券可用额度").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(19, m_dSloUsedQuota).label("融券已用额度").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(20, m_dSloUsedBail).label("融券已用保证金额").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(21, m_dSloCompactBalance).label("融券合约金额").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(22, m_dSloCompactFare).label("融券合约费用").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(23, m_dSloCompactInterest).label("融券合约利息").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(24, m_dSloMarketValue).label("融券市值").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(25, m_dSloIncome).label("融券合约盈亏").mask(0x107FE).flags(0x402).tagA(2).tagC(2).constantMap({{4, {}}});
    QX_FIELD(26, m_dOtherFare).label("其它费用").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(27, m_dUnderlyMarketValue).label("标的证券市值").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(28, m_dFinEnableBalance).label("可融资金额").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(29, m_dDiffEnableBailBalance).label("可用保证金调整值").tagA(3).tagC(3);
    QX_FIELD(30, m_dBuySecuRepayFrozenMargin).label("买券还券冻结资金").tagA(3).tagC(3);
    QX_FIELD(31, m_dBuySecuRepayFrozenCommission).label("买券还券冻结手续费").tagA(3).tagC(3);
    QX_FIELD(32, m_dSpecialEnableBalance).label("专项可融金额").tagA(2).tagC(2);
    QX_FIELD(33, m_dEncumberedAssets).label("担保资产").mask(0x7FE).tagA(2);
    QX_FIELD(34, m_dSloSellBalance).label("融券卖出资金").mask(0x10).tagA(3).tagC(3);
    QX_FIELD(35, m_dDiffAssureEnbuyBalance).label("可买担保品资金调整值").tagA(3).tagC(3);
    QX_FIELD(36, m_dDiffFinEnbuyBalance).label("可买标的券资金调整值").tagA(3).tagC(3);
    QX_FIELD(37, m_dDiffFinEnrepaidBalance).label("可还款资金调整值").tagA(3).tagC(3);
    QX_FIELD(38, m_dOtherRealCompactBalance).label("其他负债合约金额").flags(0x2).tagA(2).tagC(2);
    QX_FIELD(39, m_dOtherFinCompactInterest).label("其他负债合约利息金额").flags(0x2).tagA(2).tagC(2);
    QX_FIELD(40, m_dUsedSloSellBalance).label("已用融券卖出资金").tagA(3).tagC(5);
    QX_FIELD(41, m_dFetchAssetBalance).label("可提出资产总额").tagA(2).tagC(4);
    QX_FIELD(42, m_dTotalEnableQuota).label("可用总信用额度").tagA(2).tagC(4);
    QX_FIELD(43, m_dTotalUsedQuota).label("已用总信用额度").tagA(2).tagC(4);
    QX_FIELD(44, m_dDebtProfit).label("负债总浮盈").tagA(2).tagC(4);
    QX_FIELD(45, m_dDebtLoss).label("负债总浮亏").tagA(2).tagC(4);
    QX_FIELD(46, m_nContractEndDate).label("合同到期日期");
    QX_FIELD(47, m_dFinDebt).label("融资负债").tagA(2).tagC(4);
    QX_FIELD(48, m_dFinProfit).label("融资浮盈").tagA(2).tagC(4);
    QX_FIELD(49, m_dFinProfitAmortized).label("融资浮盈折算").tagA(2).tagC(4);
    QX_FIELD(50, m_dSloProfit).label("融券浮盈").tagA(2).tagC(4);
    QX_FIELD(51, m_dSloProfitAmortized).label("融券浮盈折算").tagA(2).tagC(4);
    QX_FIELD(52, m_dFinLoss).label("融资浮亏").tagA(2).tagC(4);
    QX_FIELD(53, m_dSloLoss).label("融券浮亏").tagA(2).tagC(4);
    QX_FIELD(54, m_dFundAsset).label("现金资产").tagA(2).tagC(4);
    QX_FIELD(55, m_dSloDebt).label("融券负债").tagA(2).tagC(4);
    QX_FIELD(56, m_dOtherDebt).label("其它负债").tagA(2).tagC(4);
    QX_FIELD(57, m_dReplay).label("需还金额").tagA(2).tagC(4);
    QX_FIELD(58, m_dNormalReplay).label("普通需还金额").tagA(2).tagC(4);
    QX_FIELD(59, m_dSpecialReplay).label("专项需还金额").tagA(2).tagC(4);
}

}  // namespace qxservice
