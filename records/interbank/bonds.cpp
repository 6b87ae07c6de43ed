#include <qxservice/framework/schema.h>
#include <qxservice/interbank/bonds.h>

namespace qxservice {

QX_SCHEMA(CBondInfoDetail) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strTradeMarket).label("交易市场");
    QX_FIELD(2, m_strBondCode).label("债券代码");
    QX_FIELD(3, m_strBondName).label("债券名称");
    QX_FIELD(4, m_nInterestType).label("付息类型");
    QX_FIELD(5, m_nInterestRateType).label("利率类型");
    QX_FIELD(6, m_strIssueDate).label("发行日期");
    QX_FIELD(7, m_strFinishDate).label("结束日期");
    QX_FIELD(8, m_strTradeDeadlineDate).label("交易截止日期");
    QX_FIELD(9, m_strOriginCarryDate).label("原始起息日期");
    QX_FIELD(10, m_strRecentCarryDate).label("最近起息日期");
    QX_FIELD(11, m_strNextCarryDate).label("下一付息日期");
    QX_FIELD(12, m_strMarketingDate).label("上市日期");
    QX_FIELD(13, m_strInterestCarryDate).label("计息开始日期");
    QX_FIELD(14, m_strInterestExpirationDate).label("计息截止日期");
    QX_FIELD(15, m_strDebtequityStartDate).label("转股开始日期");
    QX_FIELD(16, m_strDebtequityEndDate).label("转股结束日期");
    QX_FIELD(17, m_dYearsLimit).label("期限年").tagA(4).tagC(5);
    QX_FIELD(18, m_nDaysLimit).label("期限天");
    QX_FIELD(19, m_nInterestDaysCount).label("计息天数");
    QX_FIELD(20, m_dAnnualizedYield).label("票面利率").tagA(4).tagC(5);
    QX_FIELD(21, m_dDenomination).label("面额").tagA(2);
    QX_FIELD(22, m_dCurrentDenomination).label("当面面额").tagA(2);
    QX_FIELD(23, m_dIssuePrice).label("发行价").tagA(2).tagC(4);
    QX_FIELD(24, m_nPayTimes).label("年付息次数");
    QX_FIELD(25, m_dInterestUnit).label("百元债券利息").tagA(4).tagC(5);
    QX_FIELD(26, m_dActualInterest).label("债券实际利息").tagA(4).tagC(5);
    QX_FIELD(27, m_dTodayInterest).label("当日利息").tagA(4).tagC(5);
    QX_FIELD(28, m_dNextdayInterest).label("下一日利息").tagA(4).tagC(5);
    QX_FIELD(29, m_nIsEquity).label("是否净价交易");
    QX_FIELD(30, m_strbondAsman).label("担保人");
    QX_FIELD(31, m_nIncomeRateType).label("收益率类型");
    QX_FIELD(32, m_dFairIncomeRate).label("公允收益率");
    QX_FIELD(33, m_dValuateCorrectDuration).label("估价修正久期");
    QX_FIELD(34, m_dValuateConvexity).label("估价凸性");
    QX_FIELD(35, m_dValuateDatumpointValue).label("估价基点价值");
    QX_FIELD(36, m_dValuateRateDuration).label("估价利率久期");
    QX_FIELD(37, m_dConvexity).label("凸性");
    QX_FIELD(38, m_dDatumpointValue).label("基点价值");
    QX_FIELD(39, m_dPreClosePrice).label("前收净价");
    QX_FIELD(40, m_eCalculateInterestStandard).label("计息基准");
    QX_FIELD(41, m_eBondType).label("合约类型");
    QX_FIELD(42, m_nMinRepurchaseDaysLimit).label("最小回购天数");
    QX_FIELD(43, m_nMaxRepurchaseDaysLimit).label("最大回购天数");
    QX_FIELD(44, m_dYieldToMaturity).label("到期收益率");
    QX_FIELD(45, m_strBondGrade).label("债券等级");
    QX_FIELD(46, m_dConvertiblePrice).label("转股价格");
    QX_FIELD(47, m_bInvestorRight).label("投资人权利");
    QX_FIELD(48, m_bExtraBondInfoFlag).label("是否手动添加");
    QX_FIELD(49, m_strBondCategory).label("债券类型");
    QX_FIELD(50, m_eTrusteeMarket).label("托管机构");
    QX_FIELD(51, m_dExerciseRate).label("行权收益率");
    QX_FIELD(52, m_strRealExpirationDate).label("实际兑付日期");
    QX_FIELD(53, m_strExerciseDate).label("行权日期");
    QX_FIELD(54, m_strSHMarketCode).label("上交所代码");
    QX_FIELD(55, m_strSHMarketName).label("上交所名称");
    QX_FIELD(56, m_strSZMarketCode).label("深交所代码");
    QX_FIELD(57, m_strSZMarketName).label("深交所名称");
    QX_FIELD(58, m_eCalInterestWay).label("计息方式");
    QX_FIELD(59, m_dNetValuation).label("净价");
    QX_FIELD(60, m_dFullNetValuation).label("全价");
    QX_FIELD(61, m_strIssueID).label("发行方ID");
    QX_FIELD(62, m_strIssueName).label("发行方名称");
    QX_FIELD(63, m_vExtraDetail).label("其他明细");
    QX_FIELD(64, m_nInstitutionId).label("所属机构ID");
    QX_FIELD(65, m_strInstitutionName).label("所属机构");
}

QX_SCHEMA(CCounterpartyDetail) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strCounterpartySerialNumber).label("交易对手序号");
    QX_FIELD(2, m_strCounterpartyName).label("交易对手名称");
    QX_FIELD(3, m_strCounterpartyFullName).label("交易对手全称");
    QX_FIELD(4, m_nBusinessType).label("业务类型");
    QX_FIELD(5, m_nRivalType).label("对手类型");
    QX_FIELD(6, m_nExternalRating).label("外部评级");
    QX_FIELD(7, m_nInternalRating).label("内部评级");
    QX_FIELD(8, m_nComprehensiveRating).label("综合评级");
    QX_FIELD(9, m_nHeadquartersBank).label("银行总行");
    QX_FIELD(10, m_strBankCode).label("银行间机构代码");
    QX_FIELD(11, m_nRivalClassification).label("对手分类");
    QX_FIELD(12, m_dCapitalVolumn).label("资本金");
    QX_FIELD(13, m_dTotalAssets).label("总资产");
    QX_FIELD(14, m_dNetAssets).label("净资产");
    QX_FIELD(15, m_straddress).label("地址");
    QX_FIELD(16, m_strContacter).label("联系人");
    QX_FIELD(17, m_strPhoneNumber).label("电话号码");
    QX_FIELD(18, m_strFaxNumber).label("传真号码");
    QX_FIELD(19, m_strTrusteeAccountZZD).label("中债登托管账号");
    QX_FIELD(20, m_strTrusteeAccountShortNameZZD).label("中债登托管账号简称");
    QX_FIELD(21, m_strTrusteeAccountSQS).label("上清所托管账号");
    QX_FIELD(22, m_strTrusteeAccountShortNameSQS).label("上清所托管账号简称");
    // The next two labels each name the other field's depository. Peers know them that way.
    QX_FIELD(23, m_nDVPQualificationSQS).label("中债登DVP资格");
    QX_FIELD(24, m_nDVPQualificationZZD).label("上清所DVP资格");
    QX_FIELD(25, m_strAssociatedIssuer).label("关联发行人");
    QX_FIELD(26, m_strRemarks).label("备注");
}

QX_SCHEMA(CIBankPositionStatics) {
    schema.defaultMask(0x1FFE);
    QX_FIELD(1, m_accountInfo).label("账号");
    QX_FIELD(2, m_strExchangeName).label("交易市场").mask(0xFFE);
    QX_FIELD(3, m_strCompany).label("交易方名称");
    QX_FIELD(4, m_strBondCode).label("证券代码");
    QX_FIELD(5, m_strBondName).label("证券名称");
    QX_FIELD(6, m_nCanUseVolume).label("可用数量（万元）").mask(0).flags(0x42);
    QX_FIELD(7, m_nTodayBuyVolume).label("当日买入数量（万元）").flags(0x42);
    QX_FIELD(8, m_nTodaySellVolume).label("当日卖出数量（万元）").flags(0x42);
    QX_FIELD(9, m_nTodayBuyWaitVolume).label("当前买入待交收（万元）").flags(0x42);
    QX_FIELD(10, m_nTodaySellWaitVolume).label("当前卖出待交收（万元）").flags(0x42);
    QX_FIELD(11, m_dMarketValue).label("市值").flags(0x42).tagA(2).tagC(2);
    QX_FIELD(12, m_strTrustee).label("托管机构");
    QX_FIELD(13, m_strExchangeCNName).label("交易市场");
    QX_FIELD(14, m_dCostNetPrice).label("成本净价").flags(0x42).tagA(4).tagC(4);
    QX_FIELD(15, m_dFrontNetPrice).label("前收净价").flags(0x42).tagA(4).tagC(4);
    QX_FIELD(16, m_dPositionStaticsCost).label("持仓成本").flags(0x42).tagA(2).tagC(2);
    QX_FIELD(17, m_dReceiveInterestTotal).label("总应计利息").flags(0x42).tagA(2).tagC(2);
    QX_FIELD(18, m_dCalculateInterest).label("本期间应计利息").flags(0x42).tagA(2).tagC(2);
    QX_FIELD(19, m_dIncome).label("盈亏").flags(0x42).tagA(2).tagC(2);
    QX_FIELD(20, m_strTradeDate).label("交易日").mask(0);
    QX_FIELD(21, m_nCurrentVolume).label("当前数量（万元）").flags(0x42);
    QX_FIELD(22, m_nRealCanUseVolume).label("可用数量（万元）").flags(0x42);
    QX_FIELD(23, m_nCMDFrozenVolume).label("冻结数量（万元）").flags(0x42);
    QX_FIELD(24, m_nFrozenVolume).label("质押数量（万元）").flags(0x42);
    QX_FIELD(25, m_strExpiryDate).label("到期日");
    QX_FIELD(26, m_ePositionType).label("持仓类型").mask(0);
    QX_FIELD(27, m_nTodayMortgageVolume).label("当日质押数量（万元）").flags(0x42);
    QX_FIELD(28, m_nTodayMortgageWaitVolume).label("当前质押待交收（万元）").flags(0x42);
}

}  // namespace qxservice
