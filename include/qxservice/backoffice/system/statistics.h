#pragma once

// Run-time figures of trading, of the services and of the database and cache, and the sources of market data.

#include <qxservice/backoffice/fwd.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/framework/record.h>

#include <string>

namespace qxservice {

/// How much the platform has traded, beside the highest figures that it has ever reached.
class QX_API CItsmTradeStatisticsInfo : public IData {
public:
    int CommandCount = kUnsetInt;  ///< Trading instructions.
    int TaskCount = kUnsetInt;
    int OrderCount = kUnsetInt;
    int DealCount = kUnsetInt;
    double DealAmount = kUnsetDouble;  ///< Turnover, in money.
    double TotalAssets = kUnsetDouble;
    double OrderMaxTimes = kUnsetDouble;  ///< The peak of orders.
    std::string OrderMaxSeconds;  ///< The time of that peak, not a duration.

    // The all-time high of each measure above: _MaxDate_Date is its trading day, _MaxDate_Date_Value the figure, and
    // _MaxDate both in one text.
    std::string CommandCount_MaxDate;
    std::string CommandCount_MaxDate_Date;
    int CommandCount_MaxDate_Date_Value = kUnsetInt;
    std::string TaskCount_MaxDate;
    std::string TaskCount_MaxDate_Date;
    int TaskCount_MaxDate_Date_Value = kUnsetInt;
    std::string OrderCount_MaxDate;
    std::string OrderCount_MaxDate_Date;
    int OrderCount_MaxDate_Date_Value = kUnsetInt;
    std::string DealCount_MaxDate;
    std::string DealCount_MaxDate_Date;
    int DealCount_MaxDate_Date_Value = kUnsetInt;
    std::string DealAmount_MaxDate;
    std::string DealAmount_MaxDate_Date;
    double DealAmount_MaxDate_Date_Value = kUnsetDouble;
    std::string TotalAssets_MaxDate;
    std::string TotalAssets_MaxDate_Date;
    double TotalAssets_MaxDate_Date_Value = kUnsetDouble;
    std::string OrderMaxTimes_MaxDate;
    std::string OrderMaxTimes_MaxDate_Date;
    int OrderMaxTimes_MaxDate_Date_Value = kUnsetInt;

    // Trading within this system.
    int LocalOrderCount = kUnsetInt;
    int LocalDealCount = kUnsetInt;
    double LocalDealAmount = kUnsetDouble;

    // Algorithmic trading.
    int AlgoOrderCount = kUnsetInt;
    int AlgoDealCount = kUnsetInt;
    double AlgoDealAmount = kUnsetDouble;

    QX_RECORD(CItsmTradeStatisticsInfo, 12302)
};

/// Hands over trading statistics together with their kind.
class QX_API CItsmTradeStatisticsParseInfo : public IData {
public:
    EZqTradeStatisticsType m_eType{0};
    CItsmTradeStatisticsInfoPtr m_content;

    QX_RECORD(CItsmTradeStatisticsParseInfo, 12301)
};

/// When one order passed each stage, for measuring latency.
class QX_API COrderDelayDetail : public IData {
public:
    std::string m_strTradeDate;
    int m_nTradeType = kUnsetInt;
    int m_nPlatformID = kUnsetInt;
    std::string m_strBrokerID;
    std::string m_strAccountID;
    std::string m_strEntrustNo;
    std::string m_strRef;
    int m_nEntrustStatus = kUnsetInt;
    int m_nExchangeType = kUnsetInt;
    std::string m_strStockCode;
    std::string m_strOrderTime;
    std::string m_strOnOrderTime;  ///< When the order was acknowledged.
    std::string m_strCancelTime;
    std::string m_strFirstRespTime;  ///< The first update of the order.
    std::string m_strLastRespTime;

    QX_KEYED_RECORD(COrderDelayDetail, 12416, m_strTradeDate, m_nTradeType, m_nPlatformID, m_strBrokerID,
                    m_strAccountID, m_strEntrustNo)
};

/// The load and processing times of one business function. These are measurements, not thresholds.
class QX_API CBusinessThresholdData : public IData {
public:
    std::string m_strBusinessName;
    double m_dMaxTime = kUnsetDouble;
    double m_dMinTime = kUnsetDouble;
    double m_dAvgTime = kUnsetDouble;
    double m_dCurrentTime = kUnsetDouble;  ///< Time taken, like the other Time members; not the time of day.
    double m_dTotalTime = kUnsetDouble;
    double m_dSpeed = kUnsetDouble;  ///< Items processed per second.
    double m_dCurrentTraffic = kUnsetDouble;
    int m_nTotalTraffic = kUnsetInt;
    int m_nCurrentNum = kUnsetInt;  ///< A count of requests, as are the next two.
    int m_nTotalNum = kUnsetInt;
    int m_nErrorNum = kUnsetInt;

    QX_KEYED_RECORD(CBusinessThresholdData, 12325, m_strBusinessName)
};

/// Whether one business process is running properly.
class QX_API CBusinessStatusData : public IData {
public:
    std::string m_strProgressName;  ///< The name of the process.
    int m_nStatus = kUnsetInt;
    std::string m_strMsg;  ///< What is wrong with it.

    QX_KEYED_RECORD(CBusinessStatusData, 12328, m_strProgressName)
};

/// One point on the chart of processing time and speed.
class QX_API CBusinessStatusChartInfoData : public IData {
public:
    int m_nDateTime = kUnsetInt;
    double m_dAverageTime = kUnsetDouble;
    double m_dProcessingSpeed = kUnsetDouble;

    QX_RECORD(CBusinessStatusChartInfoData, 12333)
};

/// The overall load and size of the database.
class QX_API CMysqlStatusBaseInfoData : public IData {
public:
    int m_nCurrentConnect = kUnsetInt;
    int m_nOpenedSheet = kUnsetInt;  ///< Tables opened.
    int m_nOpenedFile = kUnsetInt;
    int m_nTotalOpenedNum = kUnsetInt;
    int m_nThreedNum = kUnsetInt;  ///< Threads at work.
    double m_dIndexSpace = kUnsetDouble;
    double m_dSheetSpace = kUnsetDouble;  ///< The space that the tables take.

    QX_RECORD(CMysqlStatusBaseInfoData, 12329)
};

/// How many requests of one type the database has had.
class QX_API CMysqlStatusRequestStaticsData : public IData {
public:
    std::string m_strRequestType;
    long long m_nTotalRequestNum = kUnsetLongLong;  ///< Since it was started.
    int m_nCurrentRequestNum = kUnsetInt;

    QX_KEYED_RECORD(CMysqlStatusRequestStaticsData, 12330, m_strRequestType)
};

/// What one database thread ("Threed") is doing, and for whom.
class QX_API CMysqlStatusThreedDetailData : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strThreedName;
    std::string m_strUser;
    std::string m_strIPPort;
    std::string m_strSheet;  ///< The name of the database, not of a table.
    std::string m_strCMDType;
    int m_nTime = kUnsetInt;  ///< How long the current operation has lasted.
    std::string m_strStatus;
    std::string m_strMsg;

    QX_KEYED_RECORD(CMysqlStatusThreedDetailData, 12331, m_nId)
};

/// The load on the Redis cache. Nothing in it concerns MySQL.
class QX_API CMysqlRedisInfoData : public IData {
public:
    int m_nId = kUnsetInt;
    double m_dWriteFrequency = kUnsetDouble;
    double m_dReadFrequency = kUnsetDouble;
    double m_dCurrentMem = kUnsetDouble;
    double m_dWriteDataNums = kUnsetDouble;  ///< A volume of data, as is the next.
    double m_dReadDataNums = kUnsetDouble;
    int m_nOperateTimes = kUnsetInt;  ///< The number of operations.

    QX_KEYED_RECORD(CMysqlRedisInfoData, 12332, m_nId)
};

/// How to connect to one source of market data.
class QX_API CItsmQuoterSourceInfo : public IData {
public:
    int m_nId = kUnsetInt;
    int m_nPlatformId = kUnsetInt;
    int m_nBrokerId = kUnsetInt;
    int m_nIdcId = kUnsetInt;  ///< The data centre.
    std::string m_strIp;
    int m_nPort = kUnsetInt;
    std::string m_strUser;
    std::string m_strPwd;  ///< Carried in the clear.
    EZQBrokerType m_eBrokerType{1};
    int m_nNodeId = kUnsetInt;

    QX_KEYED_RECORD(CItsmQuoterSourceInfo, 12300, m_nId, m_eBrokerType)
};

}  // namespace qxservice
