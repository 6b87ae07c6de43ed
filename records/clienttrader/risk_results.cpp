#include <qxservice/clienttrader/risk_results.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CAssetsRCSingleMsg) {
    QX_FIELD(1, m_productId).label("产品编号");
    QX_FIELD(2, m_assetsRcId).label("风控项编号");
    QX_FIELD(3, m_keys).label("合约代码");
    QX_FIELD(4, m_bIsProportion);
    QX_FIELD(5, m_msgHead).label("消息一");
    QX_FIELD(6, m_msgMiddle).label("消息二");
    QX_FIELD(7, m_msgTail).label("消息三");
    QX_FIELD(8, m_dMutiple).label("倍率").tagA(4);
}

QX_SCHEMA(CAccountOrderStaticsData) {
    QX_FIELD(1, m_accountInfo);
    QX_FIELD(2, m_strMarket).label("市场名");
    QX_FIELD(3, m_nTotalOrders).label("委托总次数");
    QX_FIELD(4, m_nCancelOrders).label("撤单次数");
    QX_FIELD(5, m_nJunkOrders).label("废单次数");
    QX_FIELD(6, m_nDeclares).label("申报数量  暂不用");  // Both blanks are part of the label.
    QX_FIELD(7, m_nOrderedVolume).label("委托量");
    QX_FIELD(8, m_nTradedVolume).label("成交量");
}

QX_SCHEMA(CGetWeightedSumRet) {
    schema.defaultMask(0);
    QX_FIELD(1, m_name).label("合约名称");
    QX_FIELD(2, m_value).label("合约累加值");
    QX_FIELD(3, m_thisValue).label("当前下单贡献的合约累加值");
    QX_FIELD(4, m_info).label("合约信息，目前仅单只使用");
    QX_FIELD(5, m_type).label("类型");
    QX_FIELD(6, m_vResult).label("风控计算结果");
}

QX_SCHEMA(CGetLimitRateRet) {
    schema.defaultMask(0);
    QX_FIELD(1, m_success).label("是否成功");
    QX_FIELD(2, m_limitRange).label("区间");
    QX_FIELD(3, m_index).label("索引");
}

QX_SCHEMA(CDealWeightedSumRet) {
    schema.defaultMask(0);
    QX_FIELD(1, m_res);
    QX_FIELD(2, m_msg);
    QX_FIELD(3, m_limitRate);
    QX_FIELD(4, m_direction);
    QX_FIELD(5, m_range);
    QX_FIELD(6, m_validRate);
}

}  // namespace qxservice
