#include <qxservice/framework/schema.h>
#include <qxservice/stockoption/bank_transfers.h>

namespace qxservice {

QX_SCHEMA(StockOptionQueryTransferBanksReq) {
    QX_FIELD(1, fundAccount);
    QX_FIELD(2, password);
    QX_FIELD(3, branchNo);
    QX_FIELD(4, moneyType);
    QX_FIELD(5, bankNo);
    QX_FIELD(6, machineInfo);
}

QX_SCHEMA(StockOptionQueryTransferBanksResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
    QX_FIELD(3, moneyType);
    QX_FIELD(4, bankNo);
    QX_FIELD(5, bankAccount);
    QX_FIELD(6, bankName);
}

QX_SCHEMA(StockOptionTransferReq) {
    QX_FIELD(1, fundAccount);
    QX_FIELD(2, password);
    QX_FIELD(3, bankNo);
    QX_FIELD(4, transferDirection);
    QX_FIELD(5, moneyType);
    QX_FIELD(6, occurBalance);
    QX_FIELD(7, branchNo);
    QX_FIELD(8, bankAccount);
    QX_FIELD(9, bankPwd);
    QX_FIELD(10, machineInfo);
}

QX_SCHEMA(StockOptionTransferResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
    QX_FIELD(3, serialNo);
}

QX_SCHEMA(StockOptionQueryTransferSerialReq) {
    QX_FIELD(1, fundAccount);
    QX_FIELD(2, password);
    QX_FIELD(3, branchNo);
    QX_FIELD(4, startDate);
    QX_FIELD(5, endDate);
    QX_FIELD(6, transferDirection);
    QX_FIELD(7, bankAccount);
    QX_FIELD(8, bankNo);
    QX_FIELD(9, requestNum);
    QX_FIELD(10, positionStr);
    QX_FIELD(11, machineInfo);
}

QX_SCHEMA(StockOptionQueryTransferSerialResp) {
    schema.defaultMask(0);
    QX_FIELD(1, success);
    QX_FIELD(2, error);
    QX_FIELD(3, bankNo).label("银行代码");
    QX_FIELD(4, entrustNo);
    QX_FIELD(5, sourceFlag);
    QX_FIELD(6, moneyType).label("币种");
    QX_FIELD(7, moneyName).label("币种").mask(0x7FE);
    QX_FIELD(8, occurBalance).label("余额");  // "Balance": at odds with the name, and kept.
    QX_FIELD(9, entrustTime);
    QX_FIELD(10, cancelInfo);
    QX_FIELD(11, m_accountInfo).label("证券账号");
    QX_FIELD(12, transferDate).label("日期").mask(0x7FE).tagA(0);
    QX_FIELD(13, transferTime).label("时间").tagA(0);
    QX_FIELD(14, serialNo).label("流水号").mask(0x7FE);
    QX_FIELD(15, transferDirection).label("操作类别").mask(0x7FE);
    QX_FIELD(16, transferDirectionName);
    QX_FIELD(17, transferBalance).label("金额").mask(0x7FE).tagA(2);
    QX_FIELD(18, bankAccount).label("银行账号");
    QX_FIELD(19, bankName).label("银行名称").mask(0x7FE);
    QX_FIELD(20, remark).label("备注").mask(0x7FE);
    QX_FIELD(21, positionStr).label("定位串");
    QX_FIELD(22, fundAccount).label("资金账号").mask(0x7FE);
    QX_FIELD(23, brokerName).label("经纪公司").mask(0x7FE);
    QX_FIELD(24, accountName).label("账号名称").mask(0x7FE);
    QX_FIELD(25, transferDisplayTime).label("时间").mask(0x7FE);
    QX_FIELD(26, transferStatus).label("状态");
    QX_FIELD(27, transferStatusName).label("状态").mask(0x7FE);
    QX_FIELD(28, postBalance).label("后资金额").mask(0x7FE).tagA(2);
}

QX_SCHEMA(StockOptionQueryHistoryTransferSerialReq) {
    QX_FIELD(1, fundAccount);
    QX_FIELD(2, password);
    QX_FIELD(3, startDate);
    QX_FIELD(4, endDate);
    QX_FIELD(5, bankNo);
    QX_FIELD(6, branchNo);
}

QX_SCHEMA(StockOptionQueryHistoryTransferSerialResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
    QX_FIELD(3, date);
    QX_FIELD(4, time);
    QX_FIELD(5, bankNo);
    QX_FIELD(6, entrustNo);
    QX_FIELD(7, sourceFlag);
    QX_FIELD(8, moneyType);
    QX_FIELD(9, moneyName);
    QX_FIELD(10, occurBalance);
    QX_FIELD(11, remark);
}

QX_SCHEMA(StockOptionQueryBankAmountReq) {
    QX_FIELD(1, fundAccount).label("资金账号");
    QX_FIELD(2, password).label("资金密码");
    QX_FIELD(3, moneyType).label("货币类型");
    QX_FIELD(4, bankNo).label("银行代码");
    QX_FIELD(5, bankAccount).label("银行账号");
    QX_FIELD(6, bankPwd).label("银行密码");
    QX_FIELD(7, fundPwd).label("资金密码");
    QX_FIELD(8, machineInfo);
}

QX_SCHEMA(StockOptionQueryBankAmountResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
    QX_FIELD(3, fundAccount).label("资金账号");
    QX_FIELD(4, bankAccount).label("银行账号");
    QX_FIELD(5, moneyType).label("货币类型");
    QX_FIELD(6, balance).label("余额");
    QX_FIELD(7, enableBalance).label("可转金额");
}

QX_SCHEMA(StockOptionQueryBankInfoReq) { QX_FIELD(1, bankNo); }

QX_SCHEMA(StockOptionQueryBankInfoResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
    QX_FIELD(3, bankNo);
    QX_FIELD(4, bankName);
}

QX_SCHEMA(StockoptionFundTransferReq) {
    QX_FIELD(1, userID).label("资金账号");
    QX_FIELD(2, password).label("资金密码");
    QX_FIELD(3, moneyType).label("币种类别");
    QX_FIELD(4, occurBalance).label("发生金额");
    QX_FIELD(5, transDirection).label("调拨方向");
    QX_FIELD(6, machineInfo).label("硬件信息");
}

QX_SCHEMA(StockoptionFundTransferResp) {
    QX_FIELD(1, success);
    QX_FIELD(2, error);
    QX_FIELD(3, errorNo).label("错误代码");
    QX_FIELD(4, errorInfo).label("错误提示");
}

}  // namespace qxservice
