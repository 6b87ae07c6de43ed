#include <qxservice/clientservice/voting.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CShareholderMeetingInfo) {
    schema.defaultMask(0x5007FE);
    QX_FIELD(1, m_accountInfo);
    QX_FIELD(2, m_strMeetingId).label("股东大会编码");
    QX_FIELD(3, m_strMeetingName).label("股东大会名称");
    QX_FIELD(4, m_eMeetingType).mask(0);
    QX_FIELD(5, m_strMeetingTypeName).label("股东大会类型");
    QX_FIELD(6, m_strCompanyCode).label("证券代码");
    QX_FIELD(7, m_strCompanyName).label("证券名称");
    QX_FIELD(8, m_strExchangeID).mask(0);
    QX_FIELD(9, m_strExchangeName).labels({"市场名称", "交易所名称", "市场名称", "市场名称"});
    QX_FIELD(10, m_eShareType).mask(0);
    QX_FIELD(11, m_strShareTypeName).label("股份类别");
    QX_FIELD(12, m_strStartTime).label("投票开始日期").flags(0x8);
    QX_FIELD(13, m_strEndTime).label("投票结束日期").flags(0x8);
    QX_FIELD(14, m_strRecordDate).label("股权登记日").flags(0x8);
    QX_FIELD(15, m_strLastDate).label("最后交易日").flags(0x8);
    QX_FIELD(16, m_strPublishTime).label("公告日期");
}

QX_SCHEMA(CVoteBillInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, m_accountInfo);
    QX_FIELD(2, m_strBillId).label("议案编号").mask(0x5007FE).flags(0x8);
    QX_FIELD(3, m_strBillName).label("议案名称");
    QX_FIELD(4, m_strMeetingId).label("股东大会编码");
    QX_FIELD(5, m_strExchangeID);
    QX_FIELD(6, m_eBillType).label("议案类型");
    QX_FIELD(7, m_strBillTypeName).label("议案类型").mask(0x5007FE);
    QX_FIELD(8, m_strCompanyCode).label("公司代码");
    QX_FIELD(9, m_nEnableVoteNum).label("可投票数量");
    QX_FIELD(10, m_nEnablePeopleNum).label("可选人数");
}

QX_SCHEMA(CVoteDetail) {
    schema.defaultMask(0x5007FE);
    QX_FIELD(1, m_accountInfo).mask(0);
    QX_FIELD(2, m_strExchangeID).labels({"证券市场", "交易所代码", "证券市场", "证券市场"}).mask(0);
    QX_FIELD(3, m_strExchangeName).labels({"市场名称", "交易所名称", "市场名称", "市场名称"});
    QX_FIELD(4, m_strInstrumentId)
        .labels({"证券代码", "合约代码", "代码", "证券代码", "证券代码", "证券代码", "证券代码", "代码"})
        .mask(0);
    QX_FIELD(5, m_strVoteDate).label("委托日期").flags(0x8);
    QX_FIELD(6, m_strVoteId).label("投票代码").mask(0);
    QX_FIELD(7, m_strStockHolder).label("股东账号").mask(0);
    QX_FIELD(8, m_strMeetingId).label("股东大会编码");
    QX_FIELD(9, m_strMeetingName).label("股东大会名称");
    QX_FIELD(10, m_strCompanyName).label("证券名称");
    QX_FIELD(11, m_strCompanyCode).label("投票代码");  // Labelled "voting code", like field 6.
    QX_FIELD(12, m_strBillName).label("议案名称");
    QX_FIELD(13, m_strBillId).label("议案编号");
    QX_FIELD(14, m_strSubBillId).label("子议案编号").mask(0);
    QX_FIELD(15, m_eBillType).label("议案类型").mask(0);
    QX_FIELD(16, m_strBillTypeName).label("议案类型");
    QX_FIELD(17, m_eVotePreference).label("投票意向").mask(0).tagA(3);
    QX_FIELD(18, m_nVoteNum).label("投票数量").mask(0).flags(0x902);
    QX_FIELD(19, m_dVotePrice).label("投票价格").mask(0).tagA(3);
    QX_FIELD(20, m_strVoteSysID).label("委托序号");
    QX_FIELD(21, m_strCompactNo).label("申报合同号").mask(0);
    QX_FIELD(22, m_eShareType).label("股份类别").mask(0);
    QX_FIELD(23, m_strShareTypeName).label("股份类别");
    QX_FIELD(24, m_strVoteOpinion).label("投票结果/数量");
    QX_FIELD(25, m_eVoteSysStatus).label("委托状态");
    QX_FIELD(26, m_strCancelInfo).label("废单原因");
}

QX_SCHEMA(CQuoteVoteBill) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strBillId).label("议案编号").flags(0x8);
    QX_FIELD(2, m_eBillType).label("议案类型");
    QX_FIELD(3, m_strBillName).label("议案名称");
    QX_FIELD(4, m_strCompanyCode).label("公司代码");
    QX_FIELD(5, m_nEnableVoteNum).label("可投票数量");
    QX_FIELD(6, m_nEnablePeopleNum).label("可选人数");
}

QX_SCHEMA(CQuoteVoteProduct) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strProductCode).label("投票产品代码").flags(0x8);
    QX_FIELD(2, m_eShareType).label("股份类别");
    QX_FIELD(3, m_nRecordDate).label("股权登记日").flags(0x8);
    QX_FIELD(4, m_nLastDate).label("最后交易日").flags(0x8);
    QX_FIELD(5, m_vecBillInfo);
}

QX_SCHEMA(CQuoteShareholderMeeting) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strCompanyCode).label("证券代码");
    QX_FIELD(2, m_strCompanyName).label("证券名称");
    QX_FIELD(3, m_strMeetingId).label("股东大会编码");
    QX_FIELD(4, m_nPublishTime).label("公告日期");
    QX_FIELD(5, m_nStartTime).label("投票开始日期").flags(0x8);
    QX_FIELD(6, m_nEndTime).label("投票结束日期").flags(0x8);
    QX_FIELD(7, m_eMeetingType).label("股东大会类型");
    QX_FIELD(8, m_strMeetingName).label("股东大会名称");
    QX_FIELD(9, m_strExchangeID).label("交易所ID");
    QX_FIELD(10, m_vecVoteProduct).label("投票产品详情");
}

QX_SCHEMA(NeeqShareItem) {
    schema.defaultMask(0);
    QX_FIELD(1, code);
    QX_FIELD(2, transactionUnit);
    QX_FIELD(3, sellOrBuy);
    QX_FIELD(4, bidVolume);
    QX_FIELD(5, bidPrice);
    QX_FIELD(6, dealTag);
    QX_FIELD(7, bidTime);
    QX_FIELD(8, bidStatus);
    QX_FIELD(9, systemReserved);
}

QX_SCHEMA(NeeqShareData) {
    schema.defaultMask(0);
    QX_FIELD(1, date);
    QX_FIELD(2, time);
    QX_FIELD(3, code);
    QX_FIELD(4, allItems);
}

}  // namespace qxservice
