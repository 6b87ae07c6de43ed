#include <qxservice/clientservice/history.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CTradeStrategyHistoryData) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strFormulaName).label("名称");
    QX_FIELD(2, m_nStartTime).label("创建时间");
    QX_FIELD(3, m_timeRange).label("时间范围");
    QX_FIELD(4, m_nPeriod).label("周期");
    QX_FIELD(5, m_strStock).label("主图标的");
    QX_FIELD(6, m_bBackTest).label("是否回测");
    QX_FIELD(7, m_dAnnualReturn).label("年化收益");
    QX_FIELD(8, m_dAnnualReturnBen).label("基准年化收益");
    QX_FIELD(9, m_dMaxDrawBack).label("最大回撤率");
    QX_FIELD(10, m_dWinrate).label("胜率");
    QX_FIELD(11, m_strContent).label("内容");
    QX_FIELD(12, m_bsonFormulaDetail).label("配置");
}

QX_SCHEMA(CModelHistroyRunDetail) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strModelName).label("策略名");
    QX_FIELD(2, m_strUserName).label("用户名");
    QX_FIELD(3, m_strIP).label("模型运行IP");
    QX_FIELD(4, m_strMac).label("模型运行mac");
    QX_FIELD(5, m_startTime).label("模型运行开始时间");
    QX_FIELD(6, m_endTime).label("模型运行结束时间");
    QX_FIELD(7, m_md5Value).label("模型运行Dll的md5值");
    QX_FIELD(8, m_bSave).label("是否上传保存Dll文件内容");
}

QX_SCHEMA(CPythonParam) {
    schema.defaultMask(0);
    QX_FIELD(1, m_nUserid).label("用户id");
    QX_FIELD(2, m_strName).label("策略名称");
    QX_FIELD(3, m_strParam).label("策略参数");
}

QX_SCHEMA(CLoginAndTradeInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strDate).label("日期");
    QX_FIELD(2, m_nLoginUserNum).label("登录用户数");
    QX_FIELD(3, m_nTradeUserNum).label("交易用户数");
    QX_FIELD(4, m_nLoginActNum).label("登录账号数");
    QX_FIELD(5, m_nTradeActNum).label("交易账号数");
    QX_FIELD(6, m_dFundAmount).label("资金总量");
    QX_FIELD(7, m_nOrderNum).label("委托笔数");
    QX_FIELD(8, m_nOrderVol).label("委托总量");
    QX_FIELD(9, m_dOrderAmount).label("委托总金额");
    QX_FIELD(10, m_nDealNum).label("成交笔数");
    QX_FIELD(11, m_nDealVol).label("成交总量");
    QX_FIELD(12, m_dDealAmount).label("成交总金额");
}

QX_SCHEMA(CActTradeInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strActKey).label("账号");
    QX_FIELD(2, m_strDate).label("日期");
    QX_FIELD(3, m_strUser);
    QX_FIELD(4, m_nOrderNum).label("委托笔数");
    QX_FIELD(5, m_nOrderVol).label("委托总量");
    QX_FIELD(6, m_dOrderAmount).label("委托总金额");
    QX_FIELD(7, m_nDealNum).label("成交笔数");
    QX_FIELD(8, m_nDealVol).label("成交总量");
    QX_FIELD(9, m_dDealAmount).label("成交总金额");
}

QX_SCHEMA(CTransferStream) {
    schema.defaultMask(0x6FFE);
    QX_FIELD(1, m_strDate).label("日期");
    QX_FIELD(2, m_strTime).label("时间");
    QX_FIELD(3, m_strTransferNo).label("转账流水号");
    QX_FIELD(4, m_eTransferDirection).label("转账方向");
    QX_FIELD(5, m_strBankNo).label("银行编号").mask(0);
    QX_FIELD(6, m_strBankName).label("银行名称");
    QX_FIELD(7, m_strBankAccount).label("银行账号");
    QX_FIELD(8, m_eMoneyType).label("币种");
    QX_FIELD(9, m_strAccountID).label("证券账号");
    QX_FIELD(10, m_dBalance).label("金额").tagA(2).tagC(2);
    QX_FIELD(11, m_strRemark).label("备注");
}

QX_SCHEMA(CGetLogInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strUserName).label("用户名").mask(0x7FE);
    QX_FIELD(2, m_LogDate).label("日志日期");
    QX_FIELD(3, m_startTime).label("日志开始时间");
    QX_FIELD(4, m_endTime).label("日志结束时间");
    QX_FIELD(5, m_eLogType).label("日志类型").mask(0x16FFE);
    QX_FIELD(6, m_eGetType).label("获取方式").mask(0x16FFE);
    QX_FIELD(7, m_strIP).label("日志上传IP");
    QX_FIELD(8, m_strPort).label("日志上传Port");
}

QX_SCHEMA(CUserLendingCodeInfo) {
    QX_FIELD(1, m_nUserId).label("用户id");
    QX_FIELD(2, m_strUserName).label("用户名称");
    QX_FIELD(3, m_strLendingCode).label("出借人代码");
}

}  // namespace qxservice
