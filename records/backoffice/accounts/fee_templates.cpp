#include <qxservice/backoffice/accounts/fee_templates.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CItsmFutureFeeInfo) {
    QX_FIELD(1, InstrumentID).label("分类名称");
    QX_FIELD(2, OpenRatioByMoney).label("开仓手续费率");
    QX_FIELD(3, OpenRatioByVolume).label("开仓手续费");
    QX_FIELD(4, CloseRatioByMoney).label("平昨手续费率");
    QX_FIELD(5, CloseRatioByVolume).label("平昨手续费");
    QX_FIELD(6, CloseTodayRatioByMoney).label("平今手续费率");
    QX_FIELD(7, CloseTodayRatioByVolume).label("平今手续费");
}

QX_SCHEMA(CItsmFutureInstrumentInfo) {
    QX_FIELD(1, InstrumentID).label("分类名称");
    // The next four are margins, though their labels say commission.
    QX_FIELD(2, LongMarginRatioByMoney).label("多头手续费率");
    QX_FIELD(3, LongMarginRatioByVolume).label("多头手续费");
    QX_FIELD(4, ShortMarginRatioByMoney).label("空头手续费率");
    QX_FIELD(5, ShortMarginRatioByVolume).label("空头手续费");
    QX_FIELD(6, HedgeFlag).label("投机套保标志");
    QX_FIELD(7, IsRelative).label("是否相对交易所收取");
}

QX_SCHEMA(CItsmFutureOptionFeeInfo) {
    QX_FIELD(1, InstrumentID).label("分类名称");
    QX_FIELD(2, OpenRatioByMoney).label("开仓手续费率");
    QX_FIELD(3, OpenRatioByVolume).label("开仓手续费");
    QX_FIELD(4, CloseRatioByMoney).label("平昨手续费率");
    QX_FIELD(5, CloseRatioByVolume).label("平昨手续费");
    QX_FIELD(6, CloseTodayRatioByMoney).label("平今手续费率");
    QX_FIELD(7, CloseTodayRatioByVolume).label("平今手续费");
    QX_FIELD(8, StrikeRatioByMoney).label("执行手续费率");
    QX_FIELD(9, StrikeRatioByVolume).label("执行手续费");
}

QX_SCHEMA(CItsmFutureOptionInstrumentInfo) {
    QX_FIELD(1, InstrumentID).label("分类名称");
    // The next four are margins, though their labels say commission.
    QX_FIELD(2, LongMarginRatioByMoney).label("多头手续费率");
    QX_FIELD(3, LongMarginRatioByVolume).label("多头手续费");
    QX_FIELD(4, ShortMarginRatioByMoney).label("空头手续费率");
    QX_FIELD(5, ShortMarginRatioByVolume).label("空头手续费");
    QX_FIELD(6, HedgeFlag).label("投机套保标志");
    QX_FIELD(7, IsRelative).label("是否相对交易所收取");
    QX_FIELD(8, OptMarginAdjustRate).label("股指期权保证金调整系数");
    QX_FIELD(9, OptMiniGuarantee).label("最低保障系数");
}

QX_SCHEMA(CItsmStockFeeInfo) {
    QX_FIELD(1, m_stockCode).label("分类名称");
    QX_FIELD(2, m_dCommission).label("佣金率");
    QX_FIELD(3, m_dMinCommission).label("最小佣金额");
    QX_FIELD(4, m_dTransFee).label("过户费率");
    QX_FIELD(5, m_dMinTransFee).label("计算过户费最小量");
    QX_FIELD(6, m_dBidStampTax).label("买入印花税率");
    QX_FIELD(7, m_dAskStampTax).label("卖出印花税率");
}

QX_SCHEMA(CItsmHgtFeeInfo) {
    QX_FIELD(1, m_stockCode).label("分类名称");
    QX_FIELD(2, m_dCommission).label("佣金率");
    QX_FIELD(3, m_dMinCommission).label("最小佣金额");
    QX_FIELD(4, m_dBidStampTax).label("买入印花税率");
    QX_FIELD(5, m_dAskStampTax).label("卖出印花税率");
    QX_FIELD(6, m_dBidTransactionLevy).label("买入交易征税率");
    QX_FIELD(7, m_dAskTransactionLevy).label("卖出交易征税率");
    QX_FIELD(8, m_dBidTransactionCommission).label("买入交易费率");
    QX_FIELD(9, m_dAskTransactionCommission).label("卖出交易费率");
    QX_FIELD(10, m_dBidUseCommission).label("买入交易系统使用费");
    QX_FIELD(11, m_dAskUseCommission).label("卖出交易系统使用费");
    QX_FIELD(12, m_dBidSettlementFee).label("买入股份交收费率");
    QX_FIELD(13, m_dAskSettlementFee).label("卖出股份交收费率");
    QX_FIELD(14, m_dMinSettlementFee).label("最小股份交收费");
    QX_FIELD(15, m_dMaxSettlementFee).label("最大股份交收费");
}

QX_SCHEMA(CItsmSgtFeeInfo) {
    QX_FIELD(1, m_stockCode).label("分类名称");
    QX_FIELD(2, m_dCommission).label("佣金率");
    QX_FIELD(3, m_dMinCommission).label("最小佣金额");
    QX_FIELD(4, m_dBidStampTax).label("买入印花税率");
    QX_FIELD(5, m_dAskStampTax).label("卖出印花税率");
    QX_FIELD(6, m_dBidTransactionLevy).label("买入交易征税率");
    QX_FIELD(7, m_dAskTransactionLevy).label("卖出交易征税率");
    QX_FIELD(8, m_dBidTransactionCommission).label("买入交易费率");
    QX_FIELD(9, m_dAskTransactionCommission).label("卖出交易费率");
    QX_FIELD(10, m_dBidUseCommission).label("买入交易系统使用费");
    QX_FIELD(11, m_dAskUseCommission).label("卖出交易系统使用费");
    QX_FIELD(12, m_dBidSettlementFee).label("买入股份交收费率");
    QX_FIELD(13, m_dAskSettlementFee).label("卖出股份交收费率");
    QX_FIELD(14, m_dMinSettlementFee).label("最小股份交收费");
    QX_FIELD(15, m_dMaxSettlementFee).label("最大股份交收费");
}

QX_SCHEMA(CItsmStockOptFeeInfo) {
    schema.defaultMask(0xFFE);
    QX_FIELD(1, m_stockCode).label("分类名称").mask(0x7FE);
    QX_FIELD(2, m_exchFee).label("经手费（元/张）");
    QX_FIELD(3, m_settleFee).label("结算费（元/张）");
    QX_FIELD(4, m_exeSettleFee).label("行权结算费（元/张）");
    QX_FIELD(5, m_exeTransFee).label("行权过户费（股票面值百分比）");
    QX_FIELD(6, m_commission).label("佣金");
    QX_FIELD(7, m_openFlag).label("开平");
    QX_FIELD(8, m_bsFlag).label("买卖").mask(0);
    QX_FIELD(9, m_undlSecuType).label("买卖").mask(0);  // Labelled "buy or sell", like the row above.
}

QX_SCHEMA(CItsmInstrumentFeeSubInfo) {
    QX_FIELD(1, InstrumentID).label("分类名称");
    QX_FIELD(2, OpenRatioByMoney).label("开仓手续费率");
    QX_FIELD(3, OpenRatioByVolume).label("开仓手续费");
    QX_FIELD(4, CloseRatioByMoney).label("平昨手续费率");
    QX_FIELD(5, CloseRatioByVolume).label("平昨手续费");
    QX_FIELD(6, CloseTodayRatioByMoney).label("平今手续费率");
    QX_FIELD(7, CloseTodayRatioByVolume).label("平今手续费");
    // The next four are margins, though their labels say commission.
    QX_FIELD(8, LongMarginRatioByMoney).label("多头手续费率");
    QX_FIELD(9, LongMarginRatioByVolume).label("多头手续费");
    QX_FIELD(10, ShortMarginRatioByMoney).label("空头手续费率");
    QX_FIELD(11, ShortMarginRatioByVolume).label("空头手续费");
    QX_FIELD(12, HedgeFlag).label("投机套保标志");
    QX_FIELD(13, IsRelative).label("是否相对交易所收取");
    QX_FIELD(14, m_stockCode).label("分类名称");
    QX_FIELD(15, m_dCommission).label("佣金率");
    QX_FIELD(16, m_dMinCommission).label("最小佣金额");
    QX_FIELD(17, m_dTransFee).label("过户费率");
    QX_FIELD(18, m_dMinTransFee).label("计算过户费最小量");
    QX_FIELD(19, m_dBidStampTax).label("买入印花税率");
    QX_FIELD(20, m_dAskStampTax).label("卖出印花税率");
    QX_FIELD(21, m_dBidTransactionLevy).label("买入交易征税率");
    QX_FIELD(22, m_dAskTransactionLevy).label("卖出交易征税率");
    QX_FIELD(23, m_dBidTransactionCommission).label("买入交易费率");
    QX_FIELD(24, m_dAskTransactionCommission).label("卖出交易费率");
    QX_FIELD(25, m_dBidUseCommission).label("买入交易系统使用费");
    QX_FIELD(26, m_dAskUseCommission).label("卖出交易系统使用费");
    QX_FIELD(27, m_dBidSettlementFee).label("买入股份交收费率");
    QX_FIELD(28, m_dAskSettlementFee).label("卖出股份交收费率");
    QX_FIELD(29, m_dMinSettlementFee).label("最小股份交收费");
    QX_FIELD(30, m_dMaxSettlementFee).label("最大股份交收费");
    QX_FIELD(31, StrikeRatioByMoney).label("执行手续费率");
    QX_FIELD(32, StrikeRatioByVolume).label("执行手续费");
    QX_FIELD(33, OptMarginAdjustRate).label("股指期权保证金调整系数");
    QX_FIELD(34, OptMiniGuarantee).label("最低保障系数");
    QX_FIELD(35, m_exchFee).label("经手费（元/张）").mask(0xFFE);
    QX_FIELD(36, m_settleFee).label("结算费（元/张）").mask(0xFFE);
    QX_FIELD(37, m_exeSettleFee).label("行权结算费（元/张）").mask(0xFFE);
    QX_FIELD(38, m_exeTransFee).label("行权过户费（股票面值百分比）").mask(0xFFE);
    QX_FIELD(39, m_commission).label("佣金").mask(0xFFE);
    QX_FIELD(40, m_openFlag).label("开平").mask(0xFFE);
    QX_FIELD(41, m_bsFlag).label("买卖").mask(0);
    QX_FIELD(42, m_undlSecuType).label("买卖").mask(0);  // Labelled "buy or sell", like the row above.
}

QX_SCHEMA(CItsmInstrumentFeeBasicInfo) {
    QX_FIELD(1, m_nId).label("编号");
    QX_FIELD(2, m_strName).label("名称");
    QX_FIELD(3, m_eType).label("类型");
    QX_FIELD(4, m_nInstitutionId).label("所属机构");
    QX_FIELD(5, m_nCreateUserId).label("创建人id");
    QX_FIELD(6, m_strCreateTime).label("创建时间");
    QX_FIELD(7, m_nUpdateUserId).label("更新人id");
    QX_FIELD(8, m_strUpdateTime).label("更新时间");
    QX_FIELD(9, m_strNote).label("备注");
    QX_FIELD(10, m_vecSubInfo).label("子界面信息");
    QX_FIELD(11, m_vecFutureFeeInfo).label("期货 - 手续费率模板");
    QX_FIELD(12, m_vecFutureInstrumentInfo).label("期货 - 手续费率模板");  // Margins, labelled as commission.
    QX_FIELD(13, m_vecStockFeeInfo).label("证券、信用、新三板 - 手续费率模板");
    QX_FIELD(14, m_vecHgtFeeInfo).label("沪港通 - 保证金费率模板");  // Fees, labelled as margins.
    QX_FIELD(15, m_vecFutureOptionFeeInfo).label("期货期权 - 手续费率模板");
    QX_FIELD(16, m_vecFutureOptionInstrumentInfo).label("期货期权 - 合约保证金率模板");
    QX_FIELD(17, m_strCreateUserName).label("创建人");
    QX_FIELD(18, m_strUpdateUserName).label("更新人");
    QX_FIELD(19, m_strInstitution).label("所属机构名");
    QX_FIELD(20, m_vecStockOptFeeInfo).label("股票期权 - 手续费率模板");
    QX_FIELD(21, m_vecSgtFeeInfo).label("深港通 - 保证金费率模板");  // Fees, labelled as margins.
    QX_FIELD(22, m_bIsSystemDefaultTemplate).label("是否是系统默认模板").mask(0);
}

}  // namespace qxservice
