#include <qxservice/backoffice/system/statistics.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CItsmTradeStatisticsInfo) {
    QX_FIELD(1, CommandCount).label("指令数");
    QX_FIELD(2, TaskCount).label("任务数");
    QX_FIELD(3, OrderCount).label("委托数");
    QX_FIELD(4, DealCount).label("成交数");
    QX_FIELD(5, DealAmount).label("成交额");
    QX_FIELD(6, TotalAssets).label("总资产");
    QX_FIELD(7, OrderMaxTimes).label("委托峰值");
    QX_FIELD(8, OrderMaxSeconds).label("委托峰值时间");
    QX_FIELD(9, CommandCount_MaxDate).label("历史最大指令成交数及交易日");
    QX_FIELD(10, CommandCount_MaxDate_Date).label("历史最大指令交易日");
    QX_FIELD(11, CommandCount_MaxDate_Date_Value).label("历史最大指令成交数");
    QX_FIELD(12, TaskCount_MaxDate).label("历史最大任务成交数及交易日");
    QX_FIELD(13, TaskCount_MaxDate_Date).label("历史最大任务交易日").mask(0);
    QX_FIELD(14, TaskCount_MaxDate_Date_Value).label("历史最大任务成交数");
    QX_FIELD(15, OrderCount_MaxDate).label("历史最大委托数及交易日");
    QX_FIELD(16, OrderCount_MaxDate_Date).label("历史最大委托数交易日");
    QX_FIELD(17, OrderCount_MaxDate_Date_Value).label("历史最大委托数");
    QX_FIELD(18, DealCount_MaxDate).label("历史最大成交数及交易日");
    QX_FIELD(19, DealCount_MaxDate_Date).label("历史最大成交数交易日");
    QX_FIELD(20, DealCount_MaxDate_Date_Value).label("历史最大成交数");
    QX_FIELD(21, DealAmount_MaxDate).label("历史最大成交额及交易日");
    QX_FIELD(22, DealAmount_MaxDate_Date).label("历史最大成交额交易日");
    QX_FIELD(23, DealAmount_MaxDate_Date_Value).label("历史最大成交额");
    QX_FIELD(24, TotalAssets_MaxDate).label("历史最大总资产及交易日");
    QX_FIELD(25, TotalAssets_MaxDate_Date).label("历史最大总资产交易日");
    QX_FIELD(26, TotalAssets_MaxDate_Date_Value).label("历史最大总资产");
    QX_FIELD(27, OrderMaxTimes_MaxDate).label("历史最大委托峰值及交易日");
    QX_FIELD(28, OrderMaxTimes_MaxDate_Date).label("历史最大委托峰值交易日");
    QX_FIELD(29, OrderMaxTimes_MaxDate_Date_Value).label("历史最大委托峰值");
    QX_FIELD(30, LocalOrderCount).label("系统内委托数");
    QX_FIELD(31, LocalDealCount).label("系统内成交数");
    QX_FIELD(32, LocalDealAmount).label("系统内成交额");
    QX_FIELD(33, AlgoOrderCount).label("算法交易委托数");
    QX_FIELD(34, AlgoDealCount).label("算法交易成交数");
    QX_FIELD(35, AlgoDealAmount).label("算法交易成交额");
}

QX_SCHEMA(CItsmTradeStatisticsParseInfo) {
    QX_FIELD(1, m_eType).label("类型");
    QX_FIELD(2, m_content);
}

QX_SCHEMA(COrderDelayDetail) {
    QX_FIELD(1, m_strTradeDate).label("交易日");
    QX_FIELD(2, m_nTradeType).label("交易类型");
    QX_FIELD(3, m_nPlatformID).label("平台号");
    QX_FIELD(4, m_strBrokerID).label("经纪公司号");
    QX_FIELD(5, m_strAccountID).label("资金账号");
    QX_FIELD(6, m_strEntrustNo).label("委托号");
    QX_FIELD(7, m_strRef).label("ref");
    QX_FIELD(8, m_nEntrustStatus).label("委托状态");
    QX_FIELD(9, m_nExchangeType).label("市场");
    QX_FIELD(10, m_strStockCode).label("证券代码");
    QX_FIELD(11, m_strOrderTime).label("下单时间");
    QX_FIELD(12, m_strOnOrderTime).label("下单反馈时间");
    QX_FIELD(13, m_strCancelTime).label("撤单时间");
    QX_FIELD(14, m_strFirstRespTime).label("首次委托更新时间");
    QX_FIELD(15, m_strLastRespTime).label("最后委托更新时间");
}

QX_SCHEMA(CBusinessThresholdData) {
    QX_FIELD(1, m_strBusinessName).label("业务名");
    QX_FIELD(2, m_dMaxTime).label("最大耗时");
    QX_FIELD(3, m_dMinTime).label("最小耗时");
    QX_FIELD(4, m_dAvgTime).label("平均耗时");
    QX_FIELD(5, m_dCurrentTime).label("当前耗时");
    QX_FIELD(6, m_dTotalTime).label("总耗时");
    QX_FIELD(7, m_dSpeed).label("每秒处理数量");
    QX_FIELD(8, m_dCurrentTraffic).label("当前流量");
    // The runs of blanks in this label and in that of m_nTotalNum belong to them.
    QX_FIELD(9, m_nTotalTraffic).label("总流量       client展示用");
    QX_FIELD(10, m_nCurrentNum).label("当前请求数量");
    QX_FIELD(11, m_nTotalNum).label("总请求数量   client展示用");
    QX_FIELD(12, m_nErrorNum).label("异常请求数量");
}

QX_SCHEMA(CBusinessStatusData) {
    QX_FIELD(1, m_strProgressName).label("进程名");
    QX_FIELD(2, m_nStatus).label("进程状态");
    QX_FIELD(3, m_strMsg).label("异常提示");
}

QX_SCHEMA(CBusinessStatusChartInfoData) {
    QX_FIELD(1, m_nDateTime).label("状态时间");
    QX_FIELD(2, m_dAverageTime).label("平均时间");
    QX_FIELD(3, m_dProcessingSpeed).label("处理速度");
}

QX_SCHEMA(CMysqlStatusBaseInfoData) {
    QX_FIELD(1, m_nCurrentConnect).label("当前连接数");
    QX_FIELD(2, m_nOpenedSheet).label("已打开表数");
    QX_FIELD(3, m_nOpenedFile).label("打开文件数");
    QX_FIELD(4, m_nTotalOpenedNum).label("打开总数");
    QX_FIELD(5, m_nThreedNum).label("工作中线程数");
    QX_FIELD(6, m_dIndexSpace).label("索引占用空间");
    QX_FIELD(7, m_dSheetSpace).label("表占用空间");
}

QX_SCHEMA(CMysqlStatusRequestStaticsData) {
    QX_FIELD(1, m_strRequestType).label("请求类型");
    QX_FIELD(2, m_nTotalRequestNum).label("请求总数");
    QX_FIELD(3, m_nCurrentRequestNum).label("当前请求数量");
}

QX_SCHEMA(CMysqlStatusThreedDetailData) {
    QX_FIELD(1, m_nId).label("标识");
    QX_FIELD(2, m_strThreedName).label("线程名");
    QX_FIELD(3, m_strUser).label("登录用户");
    QX_FIELD(4, m_strIPPort).label("机器 ip 端口");
    QX_FIELD(5, m_strSheet).label("数据库名");
    QX_FIELD(6, m_strCMDType).label("命令类型");
    QX_FIELD(7, m_nTime).label("操作持续时间");
    QX_FIELD(8, m_strStatus).label("状态");
    QX_FIELD(9, m_strMsg).label("信息");
}

QX_SCHEMA(CMysqlRedisInfoData) {
    QX_FIELD(1, m_nId).label("标识");
    QX_FIELD(2, m_dWriteFrequency).label("写入频率");
    QX_FIELD(3, m_dReadFrequency).label("读取频率");
    QX_FIELD(4, m_dCurrentMem).label("当前占用内存");
    QX_FIELD(5, m_dWriteDataNums).label("写入数据量");
    QX_FIELD(6, m_dReadDataNums).label("读取数据量");
    QX_FIELD(7, m_nOperateTimes).label("操作次数");
}

QX_SCHEMA(CItsmQuoterSourceInfo) {
    QX_FIELD(1, m_nId).mask(0);
    QX_FIELD(2, m_nPlatformId).label("平台id");
    QX_FIELD(3, m_nBrokerId).label("broker id");
    QX_FIELD(4, m_nIdcId).label("idc id");
    QX_FIELD(5, m_strIp).label("ip地址");
    QX_FIELD(6, m_nPort).label("端口");
    QX_FIELD(7, m_strUser).label("用户名");
    QX_FIELD(8, m_strPwd).label("密码");
    QX_FIELD(9, m_eBrokerType).label("broker类型");
    QX_FIELD(10, m_nNodeId).label("节点号");
}

}  // namespace qxservice
