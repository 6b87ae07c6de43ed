#include <qxservice/clienttrader/trade_config.h>
#include <qxservice/clienttrader/trade_settings.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CTaskOrderParam) {
    QX_FIELD(1, account);
    QX_FIELD(2, positionType);
    QX_FIELD(3, weights);
    QX_FIELD(4, param);
}

QX_SCHEMA(COrderCommandTestInfo) {
    QX_FIELD(1, m_cmd).label("指令");
    QX_FIELD(2, m_testResults).label("各param测试结果");
    QX_FIELD(3, m_overallResults).label("全局测试结果");
    QX_FIELD(4, m_nID).label("ID");
}

QX_SCHEMA(CRecordChangeCommand) {
    QX_FIELD(1, m_nCommandId).label("指令编号").mask(0x16FFE);
    QX_FIELD(2, m_oldCommandPtr).label("旧指令");
    QX_FIELD(3, m_newCommandPtr).label("新指令");
    QX_FIELD(4, m_startTime).label("开始时间").mask(0x16FFE);
    QX_FIELD(5, m_endTime).label("结束时间").mask(0x16FFE);
}

QX_SCHEMA(CCategoryItemInfo) {
    QX_FIELD(1, m_nID).label("子分类编号");
    QX_FIELD(2, m_nCategoryId).label("分类编号");
    QX_FIELD(3, m_strMarket).label("市场");
    QX_FIELD(4, m_strMarketName).label("市场名称");
    QX_FIELD(5, m_strCode).label("代码");
    QX_FIELD(6, m_strCodeName).label("代码名称");
}

QX_SCHEMA(CSysCategoryGroup) {
    schema.defaultMask(0);
    QX_FIELD(1, m_nID).label("id");
    QX_FIELD(2, m_categoryList).label("组合分类中的系统分类id");
    QX_FIELD(3, m_stockList).label("组合分类中的股票代码");
}

QX_SCHEMA(CSysCategoryLogicGroup) {
    schema.defaultMask(0);
    QX_FIELD(1, m_nID).label("id");
    QX_FIELD(2, m_strLogicExpression).label("逻辑表达式");
}

QX_SCHEMA(CConditionalCategory) {
    // All four key fields are labelled "category number", whatever they hold.
    QX_FIELD(1, m_nId).label("分类编号").tagA(3);
    QX_FIELD(2, m_nType).label("分类编号").tagA(3);
    QX_FIELD(3, m_nBaseCategoryId).label("分类编号").tagA(3);
    QX_FIELD(4, m_nIndexId).label("分类编号").tagA(3);
    QX_FIELD(5, m_valueRange);
    QX_FIELD(6, m_strIndex);
    QX_FIELD(7, m_nDur).label("时长");
}

QX_SCHEMA(CMsgOption) {
    schema.defaultMask(0);
    QX_FIELD(1, isProportion);
    QX_FIELD(2, isMultipled);
    QX_FIELD(3, isPolling);
    QX_FIELD(4, isPositiveTrend);
    QX_FIELD(5, netValueDisplay);
    QX_FIELD(6, typeName);
    QX_FIELD(7, nProductId);
    QX_FIELD(8, nAssetsRcId);
    QX_FIELD(9, isSingle);
    QX_FIELD(10, isOnlyWarning);
    QX_FIELD(11, key);
}

QX_SCHEMA(UpdateTradeConfigReq) {
    schema.defaultMask(0);
    QX_FIELD(1, accounts);
    QX_FIELD(2, accountConfigs);
    QX_FIELD(3, groups);
    QX_FIELD(4, brokers);
    QX_FIELD(5, commissionInfos);
}

}  // namespace qxservice
