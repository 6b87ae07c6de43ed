#include <qxservice/framework/schema.h>
#include <qxservice/riskcontrol/check_state.h>

namespace qxservice {

QX_SCHEMA(CBlackWhiteRCData) {
    QX_FIELD(1, m_strKey).label("风控通用结构生成Key");
    QX_FIELD(2, m_strPositionKey).label("CPositionStatics生成Key");
}

QX_SCHEMA(COrderLimitRCData) {
    QX_FIELD(1, m_strKey).label("风控通用结构生成Key");
    QX_FIELD(2, m_strPositionKey).label("CPositionStatics生成Key");
    QX_FIELD(3, m_bPassCondition).label("是否通过条件");
}

QX_SCHEMA(CAssetsRCData) {
    QX_FIELD(1, m_strKey).label("风控通用结构生成Key");
    QX_FIELD(2, m_bIsProportion).label("是否占比");
    QX_FIELD(3, m_dRatio).label("占比");
    QX_FIELD(4, m_numerator).label("分子");
    QX_FIELD(5, m_denominator).label("分母");
    QX_FIELD(6, m_bBreak).label("是否违规");
    QX_FIELD(7, m_bPassCondition).label("是否通过条件");
    QX_FIELD(8, m_strName).label("代码名称，如果是全部则推送空");
    QX_FIELD(9, m_nRunningStatus).label("风控运行等级");
}

QX_SCHEMA(CStopLossRCData) {
    QX_FIELD(1, m_strKey).label("风控通用结构生成Key");
    QX_FIELD(2, m_valueRates).label("分档");
    QX_FIELD(3, m_dValue).label("当前值");
    QX_FIELD(4, m_bBreak).label("是否违规");
    QX_FIELD(5, m_bPassCondition).label("是否通过条件");
    QX_FIELD(6, m_nRunningStatus).label("风控运行等级");
}

QX_SCHEMA(COpenPositionWithdrawRCData) {
    QX_FIELD(1, m_strKey).label("风控通用结构生成Key");
    QX_FIELD(2, m_strPositionInstrumentId).label("持仓合约");
    QX_FIELD(3, m_nPositionNum).label("当前持仓量");
    QX_FIELD(4, m_strCancelInstrumentId).label("撤单合约");
    QX_FIELD(5, m_nCancelNum).label("当前撤单量");
    QX_FIELD(6, m_nOpenPositionNum).label("当前开仓量");
    QX_FIELD(7, m_bOpenPosBreak).label("开仓量是否违规");
    QX_FIELD(8, m_bPositionBreak).label("持仓量是否违规");
    QX_FIELD(9, m_bCancelBreak).label("撤单量是否违规");
    QX_FIELD(10, m_nHedgeFlag).label("投保标记");
    QX_FIELD(11, m_nRunningStatus).label("风控运行等级");
}

QX_SCHEMA(CCancelRatioRCData) {
    QX_FIELD(1, m_strKey).label("风控通用结构生成Key");
    QX_FIELD(2, m_nTotalOrder).label("委托数");
    QX_FIELD(3, m_nCancelOrder).label("撤单数");
    QX_FIELD(4, m_nJunkOrder).label("废单数");
    QX_FIELD(5, m_dCancelRatio).label("撤单率");
    QX_FIELD(6, m_dJunkRatio).label("废单率");
    QX_FIELD(7, m_bCancelRatioBreak).label("撤单率是否违规");
    QX_FIELD(8, m_bJunkRatioBreak).label("废单率是否违规");
    QX_FIELD(9, m_nOrderedVolume).label("委托量");
    QX_FIELD(10, m_nTradedVolume).label("成交量");
    QX_FIELD(11, m_dVolumeRatio).label("成交比");
    QX_FIELD(12, m_bVolumeRatioBreak).label("成交比是否违规");
}

QX_SCHEMA(CPriceLimitRCData) {
    QX_FIELD(1, m_strKey).label("风控通用结构生成Key");
    QX_FIELD(2, m_strOrderKey).label("COrderDetail生成Key");
    QX_FIELD(3, m_bPassCondition).label("是否通过条件");
}

QX_SCHEMA(CSpeculateLimitRCData) {
    QX_FIELD(1, m_strKey).label("风控通用结构生成Key");
    QX_FIELD(2, m_strPositionKey).label("CPositionStatics生成Key");
}

QX_SCHEMA(CFrequencyLimitRCData) {
    QX_FIELD(1, m_strKey).label("风控通用结构生成Key");
    QX_FIELD(2, m_dCurrentFrequency).label("当前报单频率");
    QX_FIELD(3, m_bBreak).label("是否违规");
}

QX_SCHEMA(CEnhanceFrequencyLimitRCData) {
    QX_FIELD(1, m_strKey).label("风控通用结构生成Key");
    QX_FIELD(2, m_nCurrentFrequencyNum).label("当前出现次数");
    QX_FIELD(3, m_bBreak).label("是否违规");
}

QX_SCHEMA(COrderNumLimitRCData) {
    QX_FIELD(1, m_strKey).label("风控通用结构生成Key");
    QX_FIELD(2, m_nCurrentOrderNum).label("当前委托次数");
    QX_FIELD(3, m_bBreak).label("是否违规");
}

QX_SCHEMA(CMoneyLimitRCData) {
    QX_FIELD(1, m_strKey).label("风控通用结构生成Key");
    QX_FIELD(2, m_dCurrentMoney).label("当前净买入");
    QX_FIELD(3, m_bBreak).label("是否违规");
}

QX_SCHEMA(COperationLimitRCData) {
    QX_FIELD(1, m_strKey).label("风控通用结构生成Key");
    QX_FIELD(2, m_nCurrentOrderNum).label("当前委托次数");
    QX_FIELD(3, m_bBreak).label("是否违规");
}

QX_SCHEMA(CBreakCountRCData) {
    QX_FIELD(1, m_nProductId).label("产品ID");
    QX_FIELD(2, m_nBreakCount).label("违规数目");
}

QX_SCHEMA(ComplianceStaticsData) {
    schema.defaultMask(0);
    QX_FIELD(1, m_nPosition).label("持仓");
    QX_FIELD(2, m_nOpenUnTraded);
    QX_FIELD(3, m_nOpenTraded);
    QX_FIELD(4, m_nWithDraw).label("撤单");
}

QX_SCHEMA(CProductGroupStaticsData) {
    QX_FIELD(1, m_nId).label("产品组编号").tagA(3);
    QX_FIELD(2, m_products).label("产品 id");
    QX_FIELD(3, m_dTotalNetValue).label("产品组总净值");
    QX_FIELD(4, m_dNetValue).label("产品组单位净值");
    QX_FIELD(5, m_dShare).label("产品组总份额");
    QX_FIELD(6, m_dTotalOther).label("总净值中的其他权益总和");
    QX_FIELD(7, m_dPreTotalNet).label("产品组昨总净值");
    QX_FIELD(8, m_dPreNet).label("产品组昨单位净值");
    QX_FIELD(9, m_nUpdateTime).label("更新时间");
}

}  // namespace qxservice
