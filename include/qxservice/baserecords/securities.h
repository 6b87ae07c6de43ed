#pragma once

// Securities, and the categories that rules group them in.

#include <qxservice/baserecords/fwd.h>
#include <qxservice/framework/record.h>

#include <string>

namespace qxservice {

/// Names one security or contract.
class QX_PLATFORM_API CStockInfo : public IData {
public:
    std::string m_strExchangeID;
    std::string m_strInstrumentID;
    std::string m_strInstrumentName;

    QX_RECORD(CStockInfo, 30005)
};

/// A named class of securities that rules and limits refer to.
class QX_PLATFORM_API CCategoryInfo : public IData {
public:
    int m_nId = kUnsetInt;
    std::string m_strName;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_KEYED_RECORD(CCategoryInfo, 614, m_nId)
};

}  // namespace qxservice
