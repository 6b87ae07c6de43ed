#pragma once

// Shareholder meetings and votes, as an account sees them and as market data publishes them; NEEQ share quotes.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/clientservice/fwd.h>
#include <qxservice/framework/record.h>

#include <string>
#include <vector>

namespace qxservice {

/// A shareholder meeting at which an account may vote.
class QX_API CShareholderMeetingInfo : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string m_strMeetingId;
    std::string m_strMeetingName;
    EShareholderMeetingType m_eMeetingType{'0'};
    std::string m_strMeetingTypeName;
    std::string m_strCompanyCode;  ///< The security code.
    std::string m_strCompanyName;
    std::string m_strExchangeID;
    std::string m_strExchangeName;
    EShareTypes m_eShareType{'0'};
    std::string m_strShareTypeName;
    std::string m_strStartTime;  ///< The first day of voting.
    std::string m_strEndTime;  ///< The last day of voting.
    std::string m_strRecordDate;  ///< The day on which shareholders are registered.
    std::string m_strLastDate;  ///< The last trading day.
    std::string m_strPublishTime;  ///< The day it was announced.

    QX_KEYED_RECORD(CShareholderMeetingInfo, 9055, m_accountInfo, m_strMeetingId, m_strCompanyCode, m_strExchangeID)
};

/// A bill on which an account may vote.
class QX_API CVoteBillInfo : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string m_strBillId;
    std::string m_strBillName;
    std::string m_strMeetingId;
    std::string m_strExchangeID;
    EBillType m_eBillType{'0'};
    std::string m_strBillTypeName;
    std::string m_strCompanyCode;
    int m_nEnableVoteNum = kUnsetInt;  ///< How many votes may be cast.
    int m_nEnablePeopleNum = kUnsetInt;  ///< How many candidates may be elected.

    QX_KEYED_RECORD(CVoteBillInfo, 9057, m_accountInfo, m_strBillId, m_strMeetingId, m_eBillType)
};

/// An account's order to cast a vote. m_strSubBillId is no part of its key.
class QX_API CVoteDetail : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string m_strExchangeID;
    std::string m_strExchangeName;
    std::string m_strInstrumentId;
    std::string m_strVoteDate;  ///< The day of the order.
    std::string m_strVoteId;  ///< The voting code.
    std::string m_strStockHolder;  ///< The shareholder account.

    // What is voted on.
    std::string m_strMeetingId;
    std::string m_strMeetingName;
    std::string m_strCompanyName;
    std::string m_strCompanyCode;  ///< Labelled as the voting code, like m_strVoteId.
    std::string m_strBillName;
    std::string m_strBillId;
    std::string m_strSubBillId;
    EBillType m_eBillType{'0'};
    std::string m_strBillTypeName;

    // The vote and its outcome.
    EVotePreference m_eVotePreference{'1'};  ///< Which way the account votes.
    int m_nVoteNum = kUnsetInt;  ///< The number of votes.
    double m_dVotePrice = kUnsetDouble;
    std::string m_strVoteSysID;  ///< The order's sequence number.
    std::string m_strCompactNo;  ///< The contract number under which it was declared.
    EShareTypes m_eShareType{'0'};
    std::string m_strShareTypeName;
    std::string m_strVoteOpinion;  ///< The result of the vote, or its quantity.
    EEntrustStatus m_eVoteSysStatus{255};  ///< The order's status.
    std::string m_strCancelInfo;  ///< Why the order was rejected.

    QX_KEYED_RECORD(CVoteDetail, 9056, m_accountInfo, m_strInstrumentId, m_strVoteId, m_strMeetingId, m_strBillId,
                    m_eBillType, m_strVoteSysID)
};

/// A bill as market data publishes it.
class QX_API CQuoteVoteBill : public IData {
public:
    std::string m_strBillId;
    EBillType m_eBillType{'0'};
    std::string m_strBillName;
    std::string m_strCompanyCode;
    int m_nEnableVoteNum = kUnsetInt;  ///< How many votes may be cast.
    int m_nEnablePeopleNum = kUnsetInt;  ///< How many candidates may be elected.

    QX_KEYED_RECORD(CQuoteVoteBill, 9058, m_strBillId, m_eBillType)
};

/// The bills of a published meeting for one product code and class of shares.
class QX_API CQuoteVoteProduct : public IData {
public:
    std::string m_strProductCode;
    EShareTypes m_eShareType{'0'};
    int m_nRecordDate = kUnsetInt;  ///< The day on which shareholders are registered.
    int m_nLastDate = kUnsetInt;  ///< The last trading day.
    std::vector<CQuoteVoteBillPtr> m_vecBillInfo;

    QX_KEYED_RECORD(CQuoteVoteProduct, 9059, m_strProductCode, m_eShareType)
};

/// A shareholder meeting as market data publishes it.
class QX_API CQuoteShareholderMeeting : public IData {
public:
    std::string m_strCompanyCode;  ///< The security code.
    std::string m_strCompanyName;
    std::string m_strMeetingId;
    int m_nPublishTime = kUnsetInt;  ///< The day it was announced.
    int m_nStartTime = kUnsetInt;  ///< The first day of voting.
    int m_nEndTime = kUnsetInt;  ///< The last day of voting.
    EShareholderMeetingType m_eMeetingType{'0'};
    std::string m_strMeetingName;
    std::string m_strExchangeID;
    std::vector<CQuoteVoteProductPtr> m_vecVoteProduct;

    QX_KEYED_RECORD(CQuoteShareholderMeeting, 9060, m_strCompanyCode, m_strMeetingId, m_eMeetingType, m_strExchangeID)
};

/// One row of a NeeqShareData.
class QX_API NeeqShareItem : public IData {
public:
    std::string code;
    std::string transactionUnit;
    std::string sellOrBuy;
    int bidVolume = kUnsetInt;
    double bidPrice = kUnsetDouble;
    int dealTag = kUnsetInt;
    std::string bidTime;
    std::string bidStatus;
    std::string systemReserved;

    QX_RECORD(NeeqShareItem, 9051)
};

/// The quotation of one share on the NEEQ, China's national over-the-counter equities market.
class QX_API NeeqShareData : public IData {
public:
    int date = kUnsetInt;
    int time = kUnsetInt;
    std::string code;
    std::vector<NeeqShareItem> allItems;

    QX_RECORD(NeeqShareData, 9052)
};

}  // namespace qxservice
