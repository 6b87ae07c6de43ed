#include <qxservice/backoffice/accounts/settlement.h>
#include <qxservice/credit/subjects.h>
#include <qxservice/framework/log_text.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CItsmSettlementInfo) {
    QX_FIELD(1, m_accountInfo).label("账号信息");
    QX_FIELD(2, m_strDate).label("结算单日期");
    QX_FIELD(3, m_textSettlementInfo).label("结算单表");
}

QX_SCHEMA(CItsmValuationFileInfo) {
    QX_FIELD(1, m_nProductId).label("霁岚产品ID");
    QX_FIELD(2, m_content).label("估值文件内容");
    QX_FIELD(3, m_eFileType).label("估值文件类型");
    QX_FIELD(4, m_strFileName).label("估值文件名称");
}

QX_SCHEMA(CItsmValuationItemInfo) {
    QX_FIELD(1, m_strCode).label("科目代码");
    QX_FIELD(2, m_strName).label("科目名称");
    QX_FIELD(3, m_nStockNum).label("证券数量");
    QX_FIELD(4, m_dCostPU).label("单位成本");
    QX_FIELD(5, m_dStockCost).label("证券成本");
    QX_FIELD(6, m_dCostRatio).label("成本占净值比例");
    QX_FIELD(7, m_dPrice).label("行情价格");
    QX_FIELD(8, m_dMarketValue).label("证券市值");
    QX_FIELD(9, m_dValueRatio).label("市值占净值比例");
    QX_FIELD(10, m_dValueInc).label("估值增值");
    QX_FIELD(11, m_dLastestValue).label("最新市值");
    QX_FIELD(12, m_bIsFix).label("是否修正科目");
}

QX_SCHEMA(CItsmValuationVerbInfo) {
    QX_FIELD(1, m_nProductId).label("霁岚产品ID");
    QX_FIELD(2, m_strContent).label("修正内容字符串");
    QX_FIELD(3, m_eFileType).label("修正文件类型");
    QX_FIELD(4, m_strFileName).label("估值文件名称");
    QX_FIELD(5, m_dCorrectValue).label("修正值");
    QX_FIELD(6, m_dBondFundValue).label("债券");
    QX_FIELD(7, m_dWarrantsFundValue).label("权证");
    QX_FIELD(8, m_dFundFundValue).label("基金");
    QX_FIELD(9, m_dAssetValue).label("产品净资产");
    QX_FIELD(10, m_dTotalValue).label("产品份额");
    QX_FIELD(11, m_dStockFundValue).label("股票");
    QX_FIELD(12, m_dNetValue).label("单位净值");
    QX_FIELD(13, m_strDate).label("日期");
    QX_FIELD(14, m_content).label("修正内容");
}

QX_SCHEMA(CItsmCvionRateBaseInfo) {
    QX_FIELD(1, m_nPlatformID).mask(0);
    QX_FIELD(2, m_strBrokerID).mask(0);
    QX_FIELD(3, m_strBrokerName).label("券商名");
    QX_FIELD(4, m_strTradeDate).label("当前交易日");
    QX_FIELD(5, m_strLastUploadDate).label("最近上传日期");
}

QX_SCHEMA(CItsmCvionRateDetail) {
    QX_FIELD(1, m_nPlatformID).mask(0);
    QX_FIELD(2, m_strBrokerID).mask(0);
    QX_FIELD(3, m_strBrokerName).label("券商名");
    QX_FIELD(4, m_data).label("折算率数据");
}

QX_SCHEMA(CItsmExchangeInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strMarketName).label("交易所名称");
    QX_FIELD(2, m_strMarketTradeDay).label("交易日");
    QX_FIELD(3, m_nToUpdateSecond).label("更新时间");
    QX_FIELD(4, m_bInTradingTime).label("是否在交易时段");
}

bson::StringBuilder& CItsmExchangeInfo::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_strMarketName);
    QX_LOG(m_strMarketTradeDay);
    QX_LOG(m_nToUpdateSecond);
    QX_LOG(m_bInTradingTime);
    return out;
}

QX_SCHEMA(CItsmMarketTradeDateInfo) {
    QX_FIELD(1, id).label("交易日 YYYY-MM-DD");
    QX_FIELD(2, value).label("日夜盘 EZqMarketTradeFlag按位或取得");
    QX_FIELD(3, allDay).label("选中，总是true");
    QX_FIELD(4, title).label("标题：交易日 YYYY-MM-DD");
    QX_FIELD(5, start).label("交易日 YYYY-MM-DD");
}

QX_SCHEMA(CItsmTypedMarketTradeDate) {
    QX_FIELD(1, m_nMarketType).label("交易所分类，0为境内，1为沪港通");
    QX_FIELD(2, m_data).label("交易日信息");
}

QX_SCHEMA(CItsmOutterExchangeRate) {
    schema.defaultMask(0xFFE);
    QX_FIELD(1, m_strMoneyType).label("币种");
    QX_FIELD(2, m_dRates).label("汇率");
    QX_FIELD(3, m_strUploadDate).label("上传时间");
}

}  // namespace qxservice
