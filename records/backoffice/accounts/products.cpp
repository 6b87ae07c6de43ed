#include <qxservice/backoffice/accounts/products.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CItsmProduct) {
    QX_FIELD(1, m_product).label("基础信息");
    QX_FIELD(2, m_nPortfolioAvail).label("投资组合可用量");
}

QX_SCHEMA(CItsmProductBaseData) {
    QX_FIELD(1, m_nProductId).label("霁岚产品ID");
    QX_FIELD(2, m_dTotalNetValue).label("产品净值");
    QX_FIELD(3, m_dNetValue).label("母基金单位净值");
    QX_FIELD(4, m_dBNetValue).label("B级基金单位净值");
    QX_FIELD(5, m_nUpdateTime).label("更新时间");
    QX_FIELD(6, m_dTotalBalance).label("产品净资产");
    QX_FIELD(7, m_dShare).label("产品份额");
    QX_FIELD(8, m_dTotalOther).label("总净值中的其他权益总和");
    QX_FIELD(9, m_dSecuAssets).label("证券资产");
    QX_FIELD(10, m_dSecuMarketValue).label("证券总市值");
    QX_FIELD(11, m_dStkMarketValue).label("股票总市值");
    QX_FIELD(12, m_dFtBalance).label("期货总权益");
    QX_FIELD(13, m_dFtLongMarketValue).label("期货多仓市值");
    QX_FIELD(14, m_dFtShortMarketValue).label("期货空仓市值");
    QX_FIELD(15, m_dStkOpAssets).label("股票期权总资产");
    QX_FIELD(16, m_dStkOpMarketValue).label("股票期权总市值");
    QX_FIELD(17, m_dHGTAssets).label("沪港通总资产");
    QX_FIELD(18, m_dHGTMarketValue).label("沪港通总市值");
    QX_FIELD(19, m_dGoldAssets).label("贵金属总资产");
    QX_FIELD(20, m_dGoldMarketValue).label("贵金属总市值");
    QX_FIELD(21, m_dFtOpAssets).label("期货期权总资产");
    QX_FIELD(22, m_dFtOpMarketValue).label("期货期权总市值");
    QX_FIELD(23, m_dN3BAssets).label("新三板总资产");
    QX_FIELD(24, m_dN3BMarketValue).label("新三板总市值");
}

QX_SCHEMA(CItsmUserProductInfo) {
    QX_FIELD(1, m_nId).label("产品编号");
    QX_FIELD(2, m_strName).label("产品名");
    QX_FIELD(3, m_strCreateTime).label("创建时间");
    QX_FIELD(4, m_nStatus).label("状态");
}

QX_SCHEMA(CItsmProductsResp) {
    QX_FIELD(1, m_products).label("所有产品");
    QX_FIELD(2, m_productUsers).label("产品的用户");
    QX_FIELD(3, m_accountToProduct).label("账号到产品的映射");
    QX_FIELD(4, m_productStatus).label("产品状态正常或过期");
}

QX_SCHEMA(CItsmProductsPassRisk) { QX_FIELD(1, m_productPassRisk); }

QX_SCHEMA(CItsmProductOtherRightsSum) { QX_FIELD(1, m_rightsMap).label("产品id与其他权益汇总关系"); }

QX_SCHEMA(CItsmAssetsInfo) {
    QX_FIELD(1, id);
    QX_FIELD(2, index_id);
    QX_FIELD(3, name);
    QX_FIELD(4, scope);
    QX_FIELD(5, category_type);
    QX_FIELD(6, m_nDynamicIndexId).label("动态指标的id");
}

QX_SCHEMA(CItsmAssetsPreData) {
    schema.defaultMask(0);
    QX_FIELD(1, m_scope);
    QX_FIELD(2, m_nBrokerType);
    QX_FIELD(3, m_availableConditions);
    QX_FIELD(4, m_categories);
    QX_FIELD(5, m_indexes);
    QX_FIELD(6, m_denominators);
}

QX_SCHEMA(CItsmPositionInfo) {
    QX_FIELD(1, m_nProductId).label("产品id");
    QX_FIELD(2, m_strProductName).label("产品名");
    QX_FIELD(3, m_content).label("持仓详情");
    QX_FIELD(4, m_dRateFloat).label("流通占比");
    QX_FIELD(5, m_nRateTotal).label("总股本占比");
}

QX_SCHEMA(CItsmPositionStatisticsInfo) {
    QX_FIELD(1, m_strExchangeID).labels({"市场代码", "市场代码", "市场代码", "市场代码"});
    QX_FIELD(2, m_strExchangeName).labels({"市场名称", "市场名称", "市场名称", "市场名称"});
    QX_FIELD(3, m_strInstrumentID).labels({"证券代码", "合约代码", "代码", "证券代码"});
    QX_FIELD(4, m_strInstrumentName).labels({"证券名称", "合约名称", "证券名称", "证券名称"});
    QX_FIELD(5, m_nTotalPosition).label("持仓总量");
    QX_FIELD(6, m_dRateFloat).label("流通占比");
    QX_FIELD(7, m_nRateTotal).label("总股本占比");
}

QX_SCHEMA(CItsmFairPlayCapitalResp) {
    QX_FIELD(1, m_strDate).label("请求日期");
    QX_FIELD(2, m_strAccountID).labels({"资金账号", "账号", "账号", "资金账号"});
    QX_FIELD(3, m_nProductId).label("所在产品ID");
    QX_FIELD(4, m_strProductName).label("产品名称");
    QX_FIELD(5, m_dPotisionScores).label("持仓因子");
    QX_FIELD(6, m_dReverseOrderScores).label("反向因子");
    QX_FIELD(7, m_dEntrustBalanceScores).label("委托金额因子");
    QX_FIELD(8, m_dFFTScores).label("交易频率因子");
    QX_FIELD(9, m_dOrderCommandScores).label("指令因子");
    QX_FIELD(10, m_dPriceDeviationDegreeScores).label("价格偏离度因子");
    QX_FIELD(11, m_dScores).label("配资风险度");
    QX_FIELD(12, m_dMaxScores).label("历史最大风险度");
    QX_FIELD(13, m_dAverageScores).label("风险度均值");
}

QX_SCHEMA(CItsmBasketDetail) {
    schema.defaultMask(0x6FFE);
    QX_FIELD(1, m_strMarket).label("市场");
    QX_FIELD(2, m_strCodeID).label("代码");
    QX_FIELD(3, m_strName).label("指数名称");
    QX_FIELD(4, m_dValue).label("值");
    QX_FIELD(5, m_nBasketId).mask(0x7FE);
}

QX_SCHEMA(CItsmInstrumentT0FrameInfo) {
    schema.defaultMask(0x2);
    QX_FIELD(1, m_strMarket).label("市场");
    QX_FIELD(2, m_strStockCode).label("证券代码");
    QX_FIELD(3, m_strStockName).label("证券名称");
    QX_FIELD(4, m_strStrategyType).label("策略类型");
    QX_FIELD(5, m_nFrameCount).label("策略数");
    QX_FIELD(6, m_strCreateDate).label("创建时间");
    QX_FIELD(7, m_strUpdateDate).label("更新时间");
}

}  // namespace qxservice
