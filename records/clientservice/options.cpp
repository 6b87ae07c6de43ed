#include <qxservice/clientservice/options.h>
#include <qxservice/framework/log_text.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(COptionExGreeksVolatility) {
    schema.defaultMask(0x4020);
    QX_FIELD(1, Symbol).label("合约名称");
    QX_FIELD(2, AskImpv).label("卖隐波").tagA(4);
    QX_FIELD(3, BidImpv).label("买隐波").tagA(4);
    QX_FIELD(4, Delta).label("外部导入delta").tagA(4);
    QX_FIELD(5, Gamma).label("外部导入gamma").tagA(4);
    QX_FIELD(6, Vega).label("外部导入vega").tagA(4);
    QX_FIELD(7, Theta).label("外部导入theta").tagA(4);
}

QX_SCHEMA(COptionCombStrategyComponent) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strExchangeID).label("市场");
    QX_FIELD(2, m_eOptionTye).label("合约类型");
    QX_FIELD(3, m_eSideFlag).label("合约持仓类型");
    QX_FIELD(4, m_nAmount).label("合约数量");
    QX_FIELD(5, m_nExercisePriceSeq).label("行权价格高低序号");
    QX_FIELD(6, m_nLastTradeDaySeq).label("合约到期日远近序号");
}

QX_SCHEMA(COptionCombStrategy) {
    schema.defaultMask(0);
    QX_FIELD(1, m_ePriceType).label("策略类型");
    QX_FIELD(2, m_strExchangeID).label("市场");
    QX_FIELD(3, m_strOptCombCode).label("策略编码");
    QX_FIELD(4, m_strOptCombName).label("策略名称");
    QX_FIELD(5, m_nAutoSplitDayParam).label("组合自动解除日设置");
    QX_FIELD(6, m_eLastTradeDayParam).label("成分合约到期日要求");
    QX_FIELD(7, m_eUnderlyingSecuFlag).label("成分合约标的要求");
    QX_FIELD(8, m_eNonStandardFlag).label("是否适用非标合约");
    QX_FIELD(9, m_nComponentCount).label("成分合约个数");
    QX_FIELD(10, m_vUnderlyingSecuList).label("适用标的");
    QX_FIELD(11, m_vComponentList).label("成分合约信息");
}

QX_SCHEMA(CExecOrderDetail) {
    schema.defaultMask(0x4004);
    QX_FIELD(1, m_accountInfo);
    QX_FIELD(2, m_strExchangeID).label("交易所代码");
    QX_FIELD(3, m_strExchangeName).label("交易所名称");
    QX_FIELD(4, m_strInstrumentID).label("合约代码");
    QX_FIELD(5, m_strInstrumentName).label("合约名称");
    QX_FIELD(6, m_nSessionID).label("sessionod").mask(0);  // The misspelling is kept.
    QX_FIELD(7, m_nFrontID).label("前端id").mask(0);
    QX_FIELD(8, m_strExecOrderRef).label("行权引用").mask(0);
    QX_FIELD(9, m_nOffsetFlag).label("开平");
    QX_FIELD(10, m_nHedgeFlag).label("投保");
    QX_FIELD(11, m_nActionType).label("执行类型");
    QX_FIELD(12, m_nVolume).label("数量").flags(0x902);
    QX_FIELD(13, m_strInsertDate).label("报单日期").flags(0x800);
    QX_FIELD(14, m_strInsertTime).label("报单时间").flags(0x801);
    QX_FIELD(15, m_nPosiDirection).label("行权合约多空方向");
    QX_FIELD(16, m_nCloseFlag).label("行权后生成的头寸是否自动平仓");
    QX_FIELD(17, m_nOrderSubmitStatus).label("行权报单提交状态");
    QX_FIELD(18, m_nExecResult).label("行权执行结果");
    QX_FIELD(19, m_strStatusMsg).label("状态信息");
}

bson::StringBuilder& CExecOrderDetail::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_accountInfo);
    QX_LOG(m_strExchangeID);
    QX_LOG(m_strInstrumentID);
    QX_LOG(m_nOffsetFlag);
    QX_LOG(m_nHedgeFlag);
    QX_LOG(m_nActionType);
    QX_LOG(m_nVolume);
    QX_LOG(m_nPosiDirection);
    QX_LOG(m_nCloseFlag);
    QX_LOG(m_nOrderSubmitStatus);
    QX_LOG(m_nExecResult);
    QX_LOG(m_strStatusMsg);
    return out;
}

}  // namespace qxservice
