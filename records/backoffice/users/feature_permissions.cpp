#include <qxservice/backoffice/users/feature_permissions.h>
#include <qxservice/framework/log_text.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CItsmUserSettingPermissionInfo) {
    QX_FIELD(1, autoexecution).label("下单自动接受执行");
    QX_FIELD(2, revokecmd).label("撤销指令");
    QX_FIELD(3, wholeQuote).label("全推行情");
    QX_FIELD(4, algoTrade).label("算法交易");
    QX_FIELD(5, m_nFutureAlgoTrading).label("期货算法交易");
    QX_FIELD(6, m_nStockAlgoTrading).label("股票算法交易");
    QX_FIELD(7, m_nCreditAlgoTrading).label("信用算法交易");
    QX_FIELD(8, m_nGoldAlgoTrading).label("黄金算法交易");
    QX_FIELD(9, m_nFutureOptionAlgoTrading).label("期货期权算法交易");
    QX_FIELD(10, m_nStockOptionAlgoTrading).label("股票期权算法交易");
    QX_FIELD(11, m_nHGTAlgoTrading).label("沪港通算法交易");
    QX_FIELD(12, m_nNew3BoardAlgoTrading).label("全国股转算法交易");
    QX_FIELD(13, m_nComposeAlgoTrading).label("组合交易算法交易");
    QX_FIELD(14, m_nOutterAlgoTrading).label("外盘期货算法交易");
    QX_FIELD(15, m_nIBStockFutureAlgoTrading).label("IB外盘算法交易");
    QX_FIELD(16, m_nETFAlgoTrading).label("ETF申赎算法交易");
    QX_FIELD(17, m_nRevokeOrder).label("撤销委托");
    QX_FIELD(18, revokeTask).label("撤销任务");
    QX_FIELD(19, revokeAutoexec).label("撤单自动接受执行");
    QX_FIELD(20, m_nHedge).label("期现套利");
    QX_FIELD(21, m_nFtHedge).label("期货价差套利");
    QX_FIELD(22, m_nFutureRenew).label("期货展期");
    QX_FIELD(23, m_nStopProfitLoss).label("期货止盈止损");
    QX_FIELD(24, m_nTrigger).label("触价");
    QX_FIELD(25, m_mdlTradeType).label("交易类型控制");
    QX_FIELD(26, m_pWholequoteDivision).label("全推行情细分");
    QX_FIELD(27, m_nFuncService).label("函数交易");
    QX_FIELD(28, m_nFuncServiceOrder).label("函数交易下单");
    QX_FIELD(29, m_nModelOfGroup).label("组合模型").mask(0x2);
    QX_FIELD(30, m_nIndexAuth).label("模型编辑器").mask(0x2);
    QX_FIELD(31, m_nSetRiskPassword).label("允许设置风控密码").mask(0x2);
    QX_FIELD(32, m_nRCSingleTerm).label("允许启用禁用单条风控");
    QX_FIELD(33, m_nSGTAlgoTrading).label("深港通算法交易");
    QX_FIELD(34, m_nDealStop).label("成交止盈止损");
    QX_FIELD(35, m_nBlockTrade).label("大宗交易");
    QX_FIELD(36, m_nRotateTrade).label("允许启用股票日内回转");
    QX_FIELD(37, m_nSplitDecision).label("拆分投资决策");
    QX_FIELD(38, m_pMdlShortcut).label("快捷键审批").mask(0);
    QX_FIELD(39, m_nAllowUpStopPrice).label("是否允许使用市价和涨跌停价");
    QX_FIELD(40, m_nClientLoginSecurityCode).label("交易端验证码启用设置");
    QX_FIELD(41, m_nModelfunction).label("允许使用模型功能").mask(0x6FFE);
    QX_FIELD(42, m_nBindMac).label("绑定mac");
    QX_FIELD(43, m_nBIndIp).label("绑定ip");
    QX_FIELD(44, m_nGroupModelService).label("允许使用组合模型").mask(0x6FFE);
    QX_FIELD(45, m_mTradeAlgoRange).label("交易算法设置").mask(0x67FE);
    QX_FIELD(46, m_nChangeOrderPrice).label("委托改价");
    QX_FIELD(47, m_nFunctionTrade).label("允许使用函数交易").mask(0x6FFE);
    QX_FIELD(48, m_nFrameWork).label("允许使用功能扩展模块");
    QX_FIELD(49, m_nUseAccountGroup).label("允许使用账户组");
    // Numbers 50 and 51 are not used.
    QX_FIELD(52, m_nShowModel).label("允许显示模型相关");
    QX_FIELD(53, m_nRandVolume).label("允许使用随机量交易");
    QX_FIELD(54, m_nAllowMoneyTransfer).label("是否允许使用银证转").mask(0x6FFE);
    QX_FIELD(55, m_nDbfOrder).label("允许使用批量埋单").mask(0);
    QX_FIELD(56, m_nQuickDbfOrder).label("允许批量埋单使用快速下单").mask(0);
    QX_FIELD(57, m_nLoginQBClient).label("允许登录汀砚客户端");
    QX_FIELD(58, m_nCapitalAllocation).label("允许使用极速柜台划拨功能");
    QX_FIELD(59, m_nPythonOpFile).label("允许在Python策略中操作文件");
    QX_FIELD(60, m_nPythonConnectNet).label("允许在Python策略中连接网络");
    QX_FIELD(61, m_nShowModelResearchPanel).label("显示模型研究界面");
    QX_FIELD(62, m_nShowModelTarderPanel).label("显示模型交易界面");
    QX_FIELD(63, m_nShowMineStrategy).label("显示我的策略");
    QX_FIELD(64, m_nShowSystemStrategy).label("显示系统策略");
    QX_FIELD(65, m_nOnlyShowTradeModule).label("只显示交易模块");
    QX_FIELD(66, m_nUseBasketImport).label("允许默认启用篮子自动导入功能");
    QX_FIELD(67, m_nUseSchoolTeacher).label("允许使用教师端");
    QX_FIELD(68, m_nUseSchoolStudent).label("允许使用学生端");
    QX_FIELD(69, m_nOrderBeforeHint).label("下单前提示设置").mask(0x6FFE);
    QX_FIELD(70, m_nLoginMiniLzr).label("允许minilzr登录");
    QX_FIELD(71, m_nAllowCloudAndVirtualHost).label("允许在公有云主机、虚拟机环境下运行交易终端");
    QX_FIELD(72, m_nQuickOrder).label("允许使用快捷下单").mask(0);
    QX_FIELD(73, m_nQuickDirectionTradeOrder).label("允许岫舟定制的快速双向委托交易");
    QX_FIELD(74, m_nBondProgrammaticTrade).label("允许进行可转债程序化交易").mask(0);
    QX_FIELD(75, m_nStockProgrammaticTrade).label("允许进行股票期权程序化交易").mask(0);
    QX_FIELD(76, m_nClearPosition).label("允许使用股票清仓功能").mask(0);
    QX_FIELD(77, m_nLoginLiteMode).label("允许使用极简模式");
    QX_FIELD(78, m_nFundPosition).label("允许使用基金持仓查询功能").mask(0);
    QX_FIELD(79, m_nDualCenter).label("允许使用双中心模式").mask(0);
    QX_FIELD(80, m_nAppointment).label("允许使用约券功能").mask(0);
    QX_FIELD(81, m_nREITsProceduralTrade).label("允许进行REITs基金程序化交易").mask(0);
    QX_FIELD(82, m_nPyAppointment).label("允许使用函数进行约券").mask(0);
    QX_FIELD(83, m_nUpdateYkUser).label("允许用户同步到YK服务").mask(0);
    QX_FIELD(84, m_nShowTradeHtml).label("显示网页");
    QX_FIELD(85, m_nOrderFlow).label("允许显示订单流数据").mask(0);
    QX_FIELD(86, m_nChipDistribute).label("允许使用筹码分布").mask(0);
    QX_FIELD(87, m_nMobileService).label("允许使用移动端").mask(0);
    QX_FIELD(88, m_nSystemStrategyOrder).label("允许使用系统策略进行交易");
    QX_FIELD(89, m_nPortfolioNum).label("用户投资组合数量");
    QX_FIELD(90, m_nShowAlgoPerformance).label("显示算法绩效界面").mask(0);
    QX_FIELD(91, m_nCreditBlockTrade).label("信用大宗交易");
    QX_FIELD(92, m_nCreditBlockTradeSpecific).label("信用大宗交易特定股份买入");
    QX_FIELD(93, m_nBJMarketTrade).label("北交所业务");
    QX_FIELD(94, m_nLoanRepurchase).label("允许使用正回购");
    QX_FIELD(95, m_nMaxDownloadThread).label("行情下载最大线程数");
    QX_FIELD(96, m_nLoginResearchMiniLzr).label("允许使用投研miniLzr");
    QX_FIELD(97, m_nLoginLinuxLzr).label("允许使用linux版lzr");
    QX_FIELD(98, m_mapPermision).label("用户权限拓展，后续新增用户权限加在这里");
}

bson::StringBuilder& CItsmUserSettingPermissionInfo::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_nREITsProceduralTrade);
    QX_LOG(m_mapPermision);
    return out;
}

QX_SCHEMA(CItsmGlobalFeaturePermissionInfo) {
    QX_FIELD(1, m_nAlgoTrading).label("算法交易");
    QX_FIELD(2, m_nHedge).label("期现套利");
    QX_FIELD(3, m_nFtHedge).label("期货价差套利");
    QX_FIELD(4, m_nFutureRenew).label("期货展期");
    QX_FIELD(5, m_nStopProfitLoss).label("期货止盈止损");
    QX_FIELD(6, m_nTrigger).label("触价单");
    QX_FIELD(7, m_nOrderService).label("接口单");
    QX_FIELD(8, m_nApi).label("API");
    QX_FIELD(9, m_nCtp).label("透明代理");
    QX_FIELD(10, m_nAutoExec).label("自动执行 - 工作流");
}

QX_SCHEMA(CItsmInstitutionPermission) {
    QX_FIELD(1, m_nInstitutionId).label("机构ID");
    QX_FIELD(2, m_nAutoRun).label("下单自动接受执行");
    QX_FIELD(3, m_nAlgoTrade).label("算法交易");
    QX_FIELD(4, m_nFutureAlgoTrading).label("期货算法交易");
    QX_FIELD(5, m_nStockAlgoTrading).label("股票算法交易");
    QX_FIELD(6, m_nCreditAlgoTrading).label("信用算法交易");
    QX_FIELD(7, m_nGoldAlgoTrading).label("黄金算法交易");
    QX_FIELD(8, m_nFutureOptionAlgoTrading).label("期货期权算法交易");
    QX_FIELD(9, m_nStockOptionAlgoTrading).label("股票期权算法交易");
    QX_FIELD(10, m_nHGTAlgoTrading).label("沪港通算法交易");
    QX_FIELD(11, m_nNew3BoardAlgoTrading).label("全国股转算法交易");
    QX_FIELD(12, m_nComposeAlgoTrading).label("组合交易算法交易");
    QX_FIELD(13, m_nOutterAlgoTrading).label("外盘期货算法交易");
    QX_FIELD(14, m_nIBStockFutureAlgoTrading).label("IB外盘算法交易");
    QX_FIELD(15, m_nETFAlgoTrading).label("ETF申赎算法交易");
    QX_FIELD(16, m_nPdTotalValOnly).label("产品基本设置仅允许修改份额");
    QX_FIELD(17, m_nApproveRevokeCmd).label("撤指令审批");
    QX_FIELD(18, m_nRevokeAutoexec).label("撤单自动接受执行");
    QX_FIELD(19, m_nRevokeOrder).label("投顾撤销委托");
    QX_FIELD(20, m_nHedge).label("期现套利");
    QX_FIELD(21, m_nFtHedge).label("期货价差套利");
    QX_FIELD(22, m_nFutureRenew).label("期货展期");
    QX_FIELD(23, m_nStopProfitLoss).label("期货止盈止损");
    QX_FIELD(24, m_nTrigger).label("触价单");
    QX_FIELD(25, m_nOrderService).label("信号单");  // "Signal orders" here, "interface orders" elsewhere.
    QX_FIELD(26, m_nApi).label("API");
    QX_FIELD(27, m_nCtp).label("透明代理");
    QX_FIELD(28, m_nIWF).label("独立工作流");
    QX_FIELD(29, m_nTradeLinkageQuote).label("功能扩展模块");
    QX_FIELD(30, m_pPrefixInstitution).label("管理人名称前缀");
    QX_FIELD(31, m_nPdTotalValForbid).label("产品基本设置仅禁止修改份额");
    QX_FIELD(32, m_nMdlTradeTypeAvail).label("允许设置机构用户交易类型");
    QX_FIELD(33, m_mdlTradeType).label("交易类型控制");
    QX_FIELD(34, m_pWholequoteDivision).label("全推行情细分");
    QX_FIELD(35, m_nRCSingleTerm).label("允许启用禁用单条风控");
    QX_FIELD(36, m_nSGTAlgoTrading).label("深港通算法交易");
    QX_FIELD(37, m_nDealStop).label("成交止盈止损");
    QX_FIELD(38, m_nClientLoginSecurityCode).label("交易端验证码启用设置");
    QX_FIELD(39, m_nOrderFileService).label("文件单").mask(0x87FE);
    QX_FIELD(40, m_pProductTradeRange).label("产品交易范围设置").mask(0x67FE);
    QX_FIELD(41, m_nBindMac).label("绑定mac");
    QX_FIELD(42, m_nBIndIp).label("绑定ip");
    QX_FIELD(43, m_mTradeAlgoRange).label("交易算法设置").mask(0x67FE);
    QX_FIELD(44, m_nSplitDecision).label("拆分投资决策");
    QX_FIELD(45, m_pMdlShortcut).label("快捷键审批").mask(0);
    QX_FIELD(46, m_nAllowUpStopPrice).label("是否允许使用市价和涨跌停价");
    QX_FIELD(47, m_pAutoAcceptOrExecuteOrder).label("下单自动接受或执行").mask(0x6FFE);
    QX_FIELD(48, m_nModelfunction).label("允许使用模型功能").mask(0x6FFE);
    QX_FIELD(49, m_nGroupModelService).label("允许使用组合模型").mask(0x6FFE);
    QX_FIELD(50, m_nFunctionTrade).label("允许使用函数交易").mask(0x6FFE);
    QX_FIELD(51, m_nChangeOrderPrice).label("委托改价").mask(0x6FFE);
    QX_FIELD(52, m_pRevokeOrder).label("投顾撤销委托");
}

}  // namespace qxservice
