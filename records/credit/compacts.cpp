#include <qxservice/credit/compacts.h>
#include <qxservice/framework/log_text.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CStkCompacts) {
    schema.defaultMask(0x187FE);
    QX_FIELD(1, m_accountInfo);
    QX_FIELD(2, m_strExchangeID).label("交易所");
    QX_FIELD(3, m_strInstrumentID).label("证券代码");
    QX_FIELD(4, m_strExchangeName).label("交易所名称");
    QX_FIELD(5, m_strInstrumentName).label("股票名称");
    QX_FIELD(6, m_nOpenDate).label("合约开仓日期");
    QX_FIELD(7, m_strCompactId).label("合约编号");
    QX_FIELD(8, m_dCrdtRatio).label("融资融券保证金比例").mask(0x107FE).tagA(3).tagC(3);
    QX_FIELD(9, m_strEntrustNo).label("委托编号").mask(0x107FE);
    QX_FIELD(10, m_dEntrustPrice).label("委托价格").mask(0x107FE).tagA(3).tagC(3);
    QX_FIELD(11, m_nEntrustVol).label("委托数量").mask(0x107FE).flags(0x2);
    QX_FIELD(12, m_nBusinessVol).label("合约开仓数量").mask(0x107FE).flags(0x2);
    QX_FIELD(13, m_dBusinessBalance).label("合约开仓金额").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(14, m_dBusinessFare).label("合约开仓费用").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(15, m_eCompactType).label("合约类型");
    QX_FIELD(16, m_eCompactStatus).label("合约状态");
    QX_FIELD(17, m_dRealCompactBalance).label("未还合约金额").flags(0x2).tagA(2).tagC(2);
    QX_FIELD(18, m_nRealCompactVol).label("未还合约数量").flags(0x2);
    QX_FIELD(19, m_dRealCompactFare).label("未还合约费用").flags(0x2).tagA(2).tagC(2);
    QX_FIELD(20, m_dRealCompactInterest).label("未还合约利息").flags(0x2).tagA(2).tagC(2);
    QX_FIELD(21, m_dRepaidInterest).label("已还利息").flags(0x2).tagA(2).tagC(2);
    QX_FIELD(22, m_nRepaidVol).label("已还数量").flags(0x2);
    QX_FIELD(23, m_dRepaidBalance).label("已还金额").flags(0x2).tagA(2).tagC(2);
    QX_FIELD(24, m_dCompactInterest).label("合约总利息").flags(0x2).tagA(2).tagC(2);
    QX_FIELD(25, m_dUsedBailBalance).label("占用保证金").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(26, m_dYearRate).label("合约年利率").mask(0x107FE).tagA(4).tagC(4);
    QX_FIELD(27, m_nRetEndDate).label("归还截止日");
    QX_FIELD(28, m_strDateClear).label("了结日期").mask(0x107FE);
    QX_FIELD(29, m_strPositionStr).label("定位串").mask(0);
    QX_FIELD(30, m_zqTag).label("霁岚标签").mask(0);
    QX_FIELD(31, m_dPrice).label("最新价").mask(0);
    QX_FIELD(32, m_nOpenTime).label("合约开仓时间").mask(0);
    QX_FIELD(33, m_nCancelVol).label("合约撤单数量").mask(0);
    QX_FIELD(34, m_nOrderPriceType).label("报价类型").mask(0);
    QX_FIELD(35, m_nOffsetFlag).labels({"操作", "开平", "买卖", "操作"}).mask(0);
    QX_FIELD(36, m_eCashgroupProp).label("头寸来源");
    QX_FIELD(37, m_dUnRepayBalance).label("负债金额").flags(0x2).tagA(2).tagC(2);
    QX_FIELD(38, m_nRepayPriority).label("偿还优先级").mask(0x107FE);
    QX_FIELD(39, m_dRealDefaultInterest).label("未还罚息").mask(0).tagA(2).tagC(2);
    QX_FIELD(40, m_dOtherRealCompactBalance).label("其他负债合约金额").mask(0).flags(0x2).tagA(2).tagC(2);
    QX_FIELD(41, m_dOtherRealCompactInterest).label("其他负债合约利息金额").mask(0).flags(0x2).tagA(2).tagC(2);
}

bson::StringBuilder& CStkCompacts::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_accountInfo);
    QX_LOG(m_strExchangeID);
    QX_LOG(m_strInstrumentID);
    QX_LOG(m_nOpenDate);
    QX_LOG(m_strCompactId);
    QX_LOG(m_dEntrustPrice);
    QX_LOG(m_nEntrustVol);
    QX_LOG(m_nBusinessVol);
    QX_LOG(m_eCompactType);
    QX_LOG(m_eCompactStatus);
    QX_LOG(m_dRealCompactBalance);
    QX_LOG(m_nRealCompactVol);
    QX_LOG(m_dRealCompactFare);
    QX_LOG(m_dRealCompactInterest);
    QX_LOG(m_dRepaidInterest);
    QX_LOG(m_nRepaidVol);
    QX_LOG(m_dRepaidBalance);
    QX_LOG(m_dCompactInterest);
    return out;
}

QX_SCHEMA(CStkCompactsStatics) {
    schema.defaultMask(0x107FE);
    QX_FIELD(1, m_strInstrumentID).label("证券代码");
    QX_FIELD(2, m_strInstrumentName).label("股票名称");
    QX_FIELD(3, m_nBusinessVol).label("合约开仓数量").flags(0x2);
    QX_FIELD(4, m_dBusinessBalance).label("合约开仓金额").flags(0x402).tagA(2).tagC(2);
    QX_FIELD(5, m_dBusinessFare).label("合约开仓费用").flags(0x402).tagA(2).tagC(2);
    QX_FIELD(6, m_nRealCompactVol).label("未还合约数量").flags(0x402);
    QX_FIELD(7, m_dRealCompactBalance).label("未还合约金额").flags(0x402).tagA(2).tagC(2);
    QX_FIELD(8, m_dRealCompactFare).label("未还合约费用").flags(0x402).tagA(2).tagC(2);
    QX_FIELD(9, m_dRealCompactInterest).label("未还合约利息").flags(0x402).tagA(2).tagC(2);
    QX_FIELD(10, m_dRepaidInterest).label("已还利息").flags(0x402).tagA(2).tagC(2);
    QX_FIELD(11, m_nRepaidVol).label("已还数量").flags(0x2);
    QX_FIELD(12, m_dRepaidBalance).label("已还金额").flags(0x402).tagA(2).tagC(2);
    QX_FIELD(13, m_dCompactInterest).label("合约总利息").flags(0x402).tagA(2).tagC(2);
    QX_FIELD(14, m_dUsedBailBalance).label("占用保证金").flags(0x402).tagA(2).tagC(2);
    QX_FIELD(15, m_dAmountliability).label("负债金额").flags(0x402).tagA(2).tagC(2);
}

QX_SCHEMA(CStkClosedCompacts) {
    schema.defaultMask(0x187FE);
    QX_FIELD(1, m_accountInfo);
    QX_FIELD(2, m_strExchangeID).label("市场");
    QX_FIELD(3, m_strInstrumentID).label("证券代码");
    QX_FIELD(4, m_eCompactType).label("合约类型");
    QX_FIELD(5, m_eCashgroupProp).label("头寸来源");
    QX_FIELD(6, m_nOpenDate).label("开仓日期");
    QX_FIELD(7, m_nBusinessVol).label("合约证券数量").mask(0x107FE).flags(0x2);
    QX_FIELD(8, m_nRetEndDate).label("到期日");
    QX_FIELD(9, m_nDateClear).label("了结日期").mask(0x107FE);
    QX_FIELD(10, m_nEntrustVol).label("委托数量").mask(0x107FE).tagA(3).tagC(3);
    QX_FIELD(11, m_dEntrustBalance).label("委托金额").mask(0x107FE).tagA(3).tagC(3);
    QX_FIELD(12, m_dBusinessBalance).label("合约金额").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(13, m_dBusinessFare).label("合约息费").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(14, m_dRepaidFare).label("已还息费").flags(0x2).tagA(2).tagC(2);
    QX_FIELD(15, m_dRepaidBalance).label("已还金额").flags(0x2).tagA(2).tagC(2);
    QX_FIELD(16, m_strCompactId).label("合约编号");
    QX_FIELD(17, m_strEntrustNo).label("委托编号").mask(0x107FE);
    QX_FIELD(18, m_strPositionStr).label("定位串").mask(0);
    QX_FIELD(19, m_dYearRate).label("合约年利率").mask(0x107FE).tagA(4).tagC(4);
}

QX_SCHEMA(CStkUnClosedCompacts) {
    schema.defaultMask(0x187FE);
    QX_FIELD(1, m_accountInfo);
    QX_FIELD(2, m_strExchangeID).label("市场");
    QX_FIELD(3, m_strInstrumentID).label("证券代码");
    QX_FIELD(4, m_eCompactType).label("合约类型");
    QX_FIELD(5, m_eCashgroupProp).label("头寸来源");
    QX_FIELD(6, m_nOpenDate).label("开仓日期");
    QX_FIELD(7, m_nBusinessVol).label("合约证券数量").mask(0x107FE).flags(0x2);
    QX_FIELD(8, m_nRealCompactVol).label("未还合约数量").flags(0x2);
    QX_FIELD(9, m_nRetEndDate).label("到期日");
    QX_FIELD(10, m_dBusinessBalance).label("合约金额").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(11, m_dBusinessFare).label("合约息费").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(12, m_dRealCompactBalance).label("未还合约金额").flags(0x2).tagA(2).tagC(2);
    QX_FIELD(13, m_dRealCompactFare).label("未还合约息费").flags(0x2).tagA(2).tagC(2);
    QX_FIELD(14, m_dRepaidFare).label("已还息费").flags(0x2).tagA(2).tagC(2);
    QX_FIELD(15, m_dRepaidBalance).label("已还金额").flags(0x2).tagA(2).tagC(2);
    QX_FIELD(16, m_strCompactId).label("合约编号");
    QX_FIELD(17, m_strEntrustNo).label("委托编号").mask(0x107FE);
    QX_FIELD(18, m_nRepayPriority).label("偿还优先级").mask(0x307FE);
    QX_FIELD(19, m_strPositionStr).label("定位串").mask(0);
    QX_FIELD(20, m_eCompactRenewalStatus).label("合约展期状态").mask(0x7FE);
    QX_FIELD(21, m_nDeferTimes).label("展期次数").mask(0x307FE);
    QX_FIELD(22, m_dYearRate).label("合约年利率").mask(0x107FE).tagA(4).tagC(4);
    QX_FIELD(23, m_dEquityCompensation).label("权益补偿金").mask(0x107FE).tagA(4).tagC(4);
    QX_FIELD(24, m_dUnRepayBalance).label("负债金额").mask(0x107FE).flags(0x2).tagA(4).tagC(4);
    QX_FIELD(25, m_dDueRightAmount).label("应还权益数量").mask(0x107FE).tagA(4).tagC(4);
    QX_FIELD(26, m_eCompactStatus).label("合约状态");
}

QX_SCHEMA(CStkUnClosedCompactsStatics) {
    schema.defaultMask(0x187FE);
    QX_FIELD(1, m_strExchangeID).label("市场");
    QX_FIELD(2, m_strInstrumentID).label("证券代码");
    QX_FIELD(3, m_eCompactType).label("合约类型");
    QX_FIELD(4, m_eCashgroupProp).label("头寸来源");
    QX_FIELD(5, m_nBusinessVol).label("合约证券数量").mask(0x107FE).flags(0x2);
    QX_FIELD(6, m_nRealCompactVol).label("未还合约数量").flags(0x2);
    QX_FIELD(7, m_dBusinessBalance).label("合约金额").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(8, m_dBusinessFare).label("合约息费").mask(0x107FE).flags(0x402).tagA(2).tagC(2);
    QX_FIELD(9, m_dRealCompactBalance).label("未还合约金额").flags(0x2).tagA(2).tagC(2);
    QX_FIELD(10, m_dRealCompactFare).label("未还合约息费").flags(0x2).tagA(2).tagC(2);
    QX_FIELD(11, m_dRepaidFare).label("已还息费").flags(0x2).tagA(2).tagC(2);
    QX_FIELD(12, m_dRepaidBalance).label("已还金额").flags(0x2).tagA(2).tagC(2);
    QX_FIELD(13, m_accountInfo).mask(0);
    QX_FIELD(14, m_nPosition).label("当前拥股").flags(0x2);
}

}  // namespace qxservice
