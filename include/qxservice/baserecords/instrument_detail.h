#pragma once

#include <qxservice/platform/codec.h>
#include <qxservice/platform/values.h>

#include <memory>
#include <string>

namespace qxservice {

/// The reference data of one instrument. It is no record: it has a codec, but no type id, schema or live count.
class CInstrumentDetail {
public:
    std::string m_strExchangeID;
    std::string m_strInstrumentID;
    std::string m_strInstrumentName;
    double m_dPriceTick = kUnsetDouble;
    int m_nVolumeMultiple = kUnsetInt;  ///< Units of the underlying in one contract.
};

using CInstrumentDetailPtr = std::shared_ptr<CInstrumentDetail>;

// What utils::Codec<CInstrumentDetail> calls. Both forms are one document with the members under their names.
QX_PLATFORM_API void encode(bson::BSONObjBuilder& builder, const char* name, const CInstrumentDetail& detail,
                            utils::BsonForm);
QX_PLATFORM_API bool decode(const bson::BSONElement& element, CInstrumentDetail& detail);

/// Member by member, with isEqual(): two prices that are not numbers are equal.
QX_PLATFORM_API bool operator==(const CInstrumentDetail& a, const CInstrumentDetail& b);

}  // namespace qxservice
