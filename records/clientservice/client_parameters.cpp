#include <qxservice/clientservice/client_parameters.h>
#include <qxservice/framework/log_text.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CClientServerParam) {
    schema.defaultMask(0x2);
    QX_FIELD(1, m_eServerType).label("服务器").flags(0x8);
    QX_FIELD(2, m_strGroupName).label("服务器组名称").flags(0x8);
    QX_FIELD(3, m_strServerName).label("地址名称").flags(0x8);
    QX_FIELD(4, m_strAddress).label("地址").flags(0x8);
    QX_FIELD(5, m_nPort).label("端口").flags(0x8);
    QX_FIELD(6, m_eStatus).label("状态").mask(0);
}

QX_SCHEMA(CQuoterServerParam) {
    schema.defaultMask(0);
    QX_FIELD(1, m_eServerType).label("服务器").mask(0x2).flags(0x8);
    QX_FIELD(2, m_eBrokerType).label("类型");
    QX_FIELD(3, m_nPlatform).label("平台");
    QX_FIELD(4, m_strServerName).label("名称").mask(0x2).flags(0x8);
    QX_FIELD(5, m_strAddress).label("地址").mask(0x2).flags(0x8);
    QX_FIELD(6, m_nPort).label("端口").mask(0x2).flags(0x8);
    QX_FIELD(7, m_strUserName).label("用户名");
    QX_FIELD(8, m_strPassword).label("密码");
    QX_FIELD(9, m_eStatus).label("状态");
}

QX_SCHEMA(CLevel2Token) { QX_FIELD(1, m_strToken).label("token").mask(0); }

QX_SCHEMA(CForceUpdateParam) {
    schema.defaultMask(0);
    QX_FIELD(1, m_eClientType).label("客户端类型");
    QX_FIELD(2, m_bForceUpdate).label("启用强制升级");
    QX_FIELD(3, m_forceTimeRangelist).label("时间范围");
}

QX_SCHEMA(CAutoUpdateAddressParam) {
    schema.defaultMask(0);
    QX_FIELD(1, m_eClientType).label("客户端类型");
    QX_FIELD(2, m_strAddress).label("自动升级地址");
    QX_FIELD(3, m_strName).label("地址名称");
    QX_FIELD(4, m_eStatus).label("状态");
}

QX_SCHEMA(CClientWebPageParam) {
    schema.defaultMask(0);
    QX_FIELD(1, m_nId).label("id");
    QX_FIELD(2, m_strWebPageName).label("名称").mask(0x2).flags(0x8);
    QX_FIELD(3, m_strAddress).label("地址").mask(0x2).flags(0x8);
    QX_FIELD(4, m_eStatus).label("状态");
    QX_FIELD(5, m_strRemark).label("备注").mask(0x6FFE);
    QX_FIELD(6, m_bShow).label("是否首页展示");
    QX_FIELD(7, m_eType).label("类型");
}

QX_SCHEMA(CClientEmailFormat) {
    schema.defaultMask(0x2);
    QX_FIELD(1, m_strEmailTitle).label("邮件标题").flags(0x8);
    QX_FIELD(2, m_strEmailContent).label("邮件内容").flags(0x8);
    QX_FIELD(3, m_strAddressName).label("地址名称").flags(0x8);
    QX_FIELD(4, m_strDownloadAddress).label("下载地址").flags(0x8);
    QX_FIELD(5, m_strNote).label("备注信息").flags(0x8);
    QX_FIELD(6, m_strSenderServer).label("发件人邮箱服务器").flags(0x8);
    QX_FIELD(7, m_strSenderAddress).label("发件人邮箱地址").flags(0x8);
    QX_FIELD(8, m_strSenderPassword).label("发件人邮箱密码").flags(0x8);
}

QX_SCHEMA(COrderDefaultParamConfInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, m_nMinStkAlgoOrderInterval).label("个股算法交易下单最小间隔");
    QX_FIELD(2, m_nMinStkAlgoCancelInterval).label("个股算法交易撤单最小间隔");
    QX_FIELD(3, m_dMinFutAlgoOrderInterval).label("期货算法交易下单最小间隔");
    QX_FIELD(4, m_dMinFutAlgoCancelInterval).label("期货算法交易撤单最小间隔");
    QX_FIELD(5, m_nMinComposeAlgoOrderInterval).label("组合算法交易下单最小间隔");
    QX_FIELD(6, m_nMinComposeAlgoCancelInterval);  // Has no label, unlike its neighbours.
    QX_FIELD(7, m_nMinCreditAlgoOrderInterval).label("两融算法交易下单最小间隔");
    QX_FIELD(8, m_nMinStkOptAlgoOrderInterval).label("股票期权算法交易下单最小间隔");
    QX_FIELD(9, m_nMinHgtAlgoOrderInterval).label("沪港通算法交易下单最小间隔");
    QX_FIELD(10, m_nMinSgtAlgoOrderInterval).label("深港通算法交易下单最小间隔");
    QX_FIELD(11, m_nMinEtfAlgoOrderInterval).label("ETF算法交易下单最小间隔");
    QX_FIELD(12, m_dAlgoTradeBaseRatio).label("算法交易基准量比例");
    QX_FIELD(13, m_nMinRandomTradeInterval).label("随机交易下单最小间隔");
    QX_FIELD(14, m_dMinAutoExportInterval).label("自动导出最小间隔");
    QX_FIELD(15, m_nMinFileServiceInterval).label("文件单读取最小间隔");
}

bson::StringBuilder& COrderDefaultParamConfInfo::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_nMinStkAlgoOrderInterval);
    QX_LOG(m_nMinStkAlgoCancelInterval);
    QX_LOG(m_dMinFutAlgoOrderInterval);
    QX_LOG(m_dMinFutAlgoCancelInterval);
    QX_LOG(m_nMinComposeAlgoOrderInterval);
    QX_LOG(m_nMinComposeAlgoCancelInterval);
    QX_LOG(m_nMinCreditAlgoOrderInterval);
    QX_LOG(m_nMinStkOptAlgoOrderInterval);
    QX_LOG(m_nMinHgtAlgoOrderInterval);
    QX_LOG(m_nMinSgtAlgoOrderInterval);
    QX_LOG(m_nMinEtfAlgoOrderInterval);
    QX_LOG(m_dAlgoTradeBaseRatio);
    QX_LOG(m_nMinRandomTradeInterval);
    QX_LOG(m_dMinAutoExportInterval);
    QX_LOG(m_nMinFileServiceInterval);
    return out;
}

QX_SCHEMA(CTriggerTimeParam) {
    schema.defaultMask(0);
    QX_FIELD(1, m_bEnable).label("是否启用触时");
    QX_FIELD(2, m_nTime).label("触时时间戳");
}

QX_SCHEMA(CSystemQuickTradeSetting) {
    schema.defaultMask(0);
    QX_FIELD(1, m_vecQuickTradeType).label("快速交易类型");
    QX_FIELD(2, m_vecImgContent).label("显示图片");
    QX_FIELD(3, m_vecStrategyName).label("策略名称");
}

QX_SCHEMA(CSpreadLimitExtraParam) {
    schema.defaultMask(0);
    QX_FIELD(1, m_eSuperPriceType).label("超价的类型");
    QX_FIELD(2, m_dSpreadRate).label("价差百分比");
    QX_FIELD(3, m_dSpreadLimitValue).label("价差限制结果");
    QX_FIELD(4, m_dSpreadLimitRate).label("价差限制百分比");
}

}  // namespace qxservice
