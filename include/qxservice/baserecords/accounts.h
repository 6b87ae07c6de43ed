#pragma once

// Brokers, trading accounts, their funds, and the products that they trade for.

#include <qxservice/baserecords/fwd.h>
#include <qxservice/framework/record.h>

#include <string>
#include <vector>

namespace qxservice {

/// A securities or futures firm as one trading platform knows it.
class QX_PLATFORM_API CBrokerInfo : public IData {
public:
    int m_nPlatformID = kUnsetInt;
    std::string m_strBrokerID;
    std::string m_strBrokerName;

    QX_RECORD(CBrokerInfo, 30001)
};

/// Identifies a trading account. Records of every module point to one, and many are keyed by it.
class QX_PLATFORM_API CAccountInfo : public IData {
public:
    int m_nBrokerType = kUnsetInt;  ///< The line of business, such as stocks, futures or credit.
    int m_nPlatformID = kUnsetInt;
    std::string m_strBrokerID;
    std::string m_strAccountID;  ///< The fund account's number at the broker.

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_KEYED_RECORD(CAccountInfo, 504, m_nBrokerType, m_nPlatformID, m_strBrokerID, m_strAccountID)
};

/// The funds of an account: the part that futures and credit accounts have in common.
class QX_PLATFORM_API CAccountDetail : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    double m_dBalance = kUnsetDouble;  ///< Total assets.
    double m_dAvailable = kUnsetDouble;
    double m_dFrozenCash = kUnsetDouble;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_KEYED_RECORD(CAccountDetail, 543, m_accountInfo)
};

/// Accounts that are traded or limited together.
class QX_PLATFORM_API CAccountGroup : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strName;
    std::vector<CAccountInfoPtr> m_accounts;

    QX_RECORD(CAccountGroup, 30002)
};

/// The exchange rates at which an account settles trades in a foreign currency.
class QX_PLATFORM_API CSettlementRateInfoConfig : public IData {
public:
    std::string m_strCurrency;
    double m_dBuyRate = kUnsetDouble;
    double m_dSellRate = kUnsetDouble;

    QX_RECORD(CSettlementRateInfoConfig, 30003)
};

/// A managed fund.
class QX_PLATFORM_API CProduct : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strCode;
    std::string m_strName;
    double m_dNetValue = kUnsetDouble;  ///< Per unit.

    QX_RECORD(CProduct, 564)
};

/// One step in the approval of a product's instructions.
class QX_PLATFORM_API CProductWorkFlowNode : public IData {
public:
    int m_nStep = kUnsetInt;
    std::string m_strName;
    std::vector<int> m_approvers;  ///< User ids.

    QX_RECORD(CProductWorkFlowNode, 30004)
};

/// Says who asks for a session, and from where. It carries no credentials.
class QX_PLATFORM_API LoginReq : public IData {
public:
    std::string m_strUserName;
    std::string m_strClientVersion;
    std::string m_strMacAddr;

    QX_RECORD(LoginReq, 505)
};

}  // namespace qxservice
