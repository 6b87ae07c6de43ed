#include <qxservice/credit/subjects.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CStkSubjects) {
    schema.defaultMask(0x107FE);
    QX_FIELD(1, m_nPlatformID).label("平台号").mask(0).tagA(2);
    QX_FIELD(2, m_strBrokerID).label("经纪公司编号").mask(0);
    QX_FIELD(3, m_strBrokerName).labels({"证券公司", "期货公司", "经纪公司", "证券公司"});
    QX_FIELD(4, m_strExchangeID).label("交易所");
    QX_FIELD(5, m_strInstrumentID).label("证券代码");
    QX_FIELD(6, m_strInstrumentName).label("股票名称");
    QX_FIELD(7, m_dSloRatio).label("融券保证金比例").tagA(3).tagC(3);
    QX_FIELD(8, m_eSloStatus).label("融券状态");
    QX_FIELD(9, m_nEnableAmount).label("融券可融数量").mask(0);
    QX_FIELD(10, m_dFinRatio).label("融资保证金比例").tagA(3).tagC(3);
    QX_FIELD(11, m_eFinStatus).label("融资状态");
    QX_FIELD(12, m_dAssureRatio).label("担保品折算比例").tagA(2).tagC(2);
    QX_FIELD(13, m_eAssureStatus).label("是否可做担保");
    QX_FIELD(14, m_dFinRate).label("融资日利率").tagA(8).tagC(8);
    QX_FIELD(15, m_dSloRate).label("融券日利率").tagA(8).tagC(8);
    QX_FIELD(16, m_dFinPenaltyRate).label("融资日罚息利率").tagA(8).tagC(8);
    QX_FIELD(17, m_dSloPenaltyRate).label("融券日罚息利率").tagA(8).tagC(8);
    QX_FIELD(18, m_strAccountID).labels({"资金账号", "账号", "账号", "资金账号"});
    QX_FIELD(19, m_eAssureUseSloCashStatus).label("是否可以用融券资金买入");
    QX_FIELD(20, m_dFinYearRate).label("融资年利率").mask(0).tagA(8).tagC(8);
    QX_FIELD(21, m_dSloYearRate).label("融券年利率").mask(0).tagA(8).tagC(8);
    QX_FIELD(22, m_dFinPenaltyYearRate).label("融资年罚息利率").mask(0).tagA(8).tagC(8);
    QX_FIELD(23, m_dSloPenaltyYearRate).label("融券年罚息利率").mask(0).tagA(8).tagC(8);
}

QX_SCHEMA(CCreditSloEnableAmount) {
    schema.defaultMask(0x107FE);
    QX_FIELD(1, m_nPlatformID).label("平台号").mask(0).tagA(2);
    QX_FIELD(2, m_strBrokerID).label("经纪公司编号").mask(0);
    QX_FIELD(3, m_strBrokerName).labels({"证券公司", "期货公司", "经纪公司", "证券公司"});
    QX_FIELD(4, m_strAccountID).labels({"资金账号", "账号", "账号", "资金账号"});
    QX_FIELD(5, m_strExchangeID).label("交易所");
    QX_FIELD(6, m_strInstrumentID).label("证券代码");
    QX_FIELD(7, m_strInstrumentName).label("股票名称");
    QX_FIELD(8, m_dSloRatio).label("融券保证金比例").tagA(3).tagC(3);
    QX_FIELD(9, m_eSloStatus).label("融券状态");
    QX_FIELD(10, m_nEnableAmount).label("融券可融数量");
    QX_FIELD(11, m_eQuerySloType).label("查询类型").mask(0);
    QX_FIELD(12, m_strExpireDate).label("到期日期");
}

QX_SCHEMA(CSetCreditRepayPriorityReq) {
    schema.defaultMask(0x107FE);
    QX_FIELD(1, m_accountInfo);
    QX_FIELD(2, m_strCompactId).label("合约编号");
    QX_FIELD(3, m_strOpenDate).label("合约开仓日期");
    QX_FIELD(4, m_strRepayPriority).label("偿还优先级");
}

QX_SCHEMA(CCreditAssure) {
    schema.defaultMask(0x107FE);
    QX_FIELD(1, m_accountInfo).mask(0x1EFFE);
    QX_FIELD(2, m_strExchangeID).label("市场").mask(0x187FE);
    QX_FIELD(3, m_strInstrumentID).label("证券代码");
    QX_FIELD(4, m_eAssureStatus).label("是否可做担保");
    QX_FIELD(5, m_dAssureRatio).label("担保品折算比例").tagA(2).tagC(2);
}

QX_SCHEMA(CCreditSubjects) {
    schema.defaultMask(0x107FE);
    QX_FIELD(1, m_accountInfo).mask(0x1EFFE);
    QX_FIELD(2, m_strExchangeID).label("市场").mask(0x187FE);
    QX_FIELD(3, m_strInstrumentID).label("证券代码");
    QX_FIELD(4, m_eSloStatus).label("融券状态");
    QX_FIELD(5, m_eFinStatus).label("融资状态");
    QX_FIELD(6, m_dSloRatio).label("融券保证金比例").tagA(3).tagC(3);
    QX_FIELD(7, m_dFinRatio).label("融资保证金比例").tagA(3).tagC(3);
    QX_FIELD(8, m_eCreditFundCtl).label("融资交易控制").mask(0);
    QX_FIELD(9, m_eCreditStkCtl).label("融券交易控制").mask(0);
}

QX_SCHEMA(CCreditSloCode) {
    schema.defaultMask(0x107FE);
    QX_FIELD(1, m_accountInfo).mask(0x1EFFE);
    QX_FIELD(2, m_strExchangeID).label("市场").mask(0x187FE);
    QX_FIELD(3, m_strInstrumentID).label("证券代码");
    QX_FIELD(4, m_eCashgroupProp).label("头寸性质");
    QX_FIELD(5, m_nEnableAmount).label("融券可融数量").mask(0x10);
}

QX_SCHEMA(CCreditCompactRenewalApply) {
    QX_FIELD(1, m_accountInfo);
    QX_FIELD(2, m_strCompactIdstr).label("合约编号串");
    QX_FIELD(3, m_strLocalInfo).label("硬件信息");
    QX_FIELD(4, m_nCompactDate).label("负债日期");
    QX_FIELD(5, m_nDeferdays).label("申请展期天数");
    QX_FIELD(6, m_strExchangeID).label("交易市场");
    QX_FIELD(7, m_strInstrumentID).label("证券代码").mask(0x107FE);
    QX_FIELD(8, m_nCompactEndDate).label("负债到期日期");
    QX_FIELD(9, m_eCompactType).label("合约类型");
}

}  // namespace qxservice
