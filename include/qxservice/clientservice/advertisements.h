#pragma once

// Advertisements, pages of query results and requests for a data hash.

#include <qxservice/baserecords/accounts.h>
#include <qxservice/baserecords/enums.h>
#include <qxservice/clientservice/fwd.h>
#include <qxservice/framework/record.h>

#include <string>
#include <vector>

namespace qxservice {

/// An advertisement for the client to show, with its picture.
class QX_API CAdvertisementInfo : public IData {
public:
    int m_nId = 0;
    EAdSpace m_eAdSpace{1};  ///< Where it is shown.
    std::string m_strImgDescription;
    std::string m_strLink;
    EZqUserType m_eVisiblCrowd{-1};  ///< The users who see it.
    int m_nPriority = kUnsetInt;
    std::string m_strValidDate;  ///< The day it expires.
    bool m_bIsAvailable = false;  ///< Whether it is switched on.
    bson::BSONObj m_ImgContent;
    std::string m_strSavePath;  ///< Where the picture is stored.

    QX_KEYED_RECORD(CAdvertisementInfo, 9021, m_nId)
};

/// A CAdvertisementInfo as replies carry it: without the picture.
class QX_API CAdvertisementInfoResp : public IData {
public:
    int m_nId = 0;
    EAdSpace m_eAdSpace{1};
    std::string m_strImgDescription;
    std::string m_strLink;
    EZqUserType m_eVisiblCrowd{-1};
    int m_nPriority = kUnsetInt;
    std::string m_strValidDate;
    bool m_bIsAvailable = false;
    std::string m_strSavePath;

    QX_KEYED_RECORD(CAdvertisementInfoResp, 9022, m_nId)
};

/// One page of a query's result.
class QX_API CPageDividedForQuery : public IData {
public:
    int m_nTotalNumber = kUnsetInt;  ///< The rows of all pages together.
    std::vector<IDataPtr> m_vDataDetail;  ///< The rows of this page.

    QX_RECORD(CPageDividedForQuery, 9019)
};

/// Asks for the hash of an account's data on one instrument.
class QX_API CQueryDataHashReq : public IData {
public:
    CAccountInfoPtr m_accountInfo;
    std::string m_strExchangeID;
    std::string m_strInstrumentID;
    int m_nMetaType = kUnsetInt;
    long long m_nHashKey = kUnsetLongLong;  ///< The hash of the data, not this record's own key hash.

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_KEYED_RECORD(CQueryDataHashReq, 866, m_accountInfo, m_strExchangeID, m_strInstrumentID)
};

}  // namespace qxservice
