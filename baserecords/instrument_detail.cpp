#include <qxservice/baserecords/instrument_detail.h>

namespace qxservice {
namespace {

template <class Detail, class Visitor>
void forEachMember(Detail& detail, Visitor visit) {
    visit("m_strExchangeID", detail.m_strExchangeID);
    visit("m_strInstrumentID", detail.m_strInstrumentID);
    visit("m_strInstrumentName", detail.m_strInstrumentName);
    visit("m_dPriceTick", detail.m_dPriceTick);
    visit("m_nVolumeMultiple", detail.m_nVolumeMultiple);
}

}  // namespace

void encode(bson::BSONObjBuilder& builder, const char* name, const CInstrumentDetail& detail, utils::BsonForm) {
    bson::BSONObjBuilder nested = builder.subobjStart(name);
    forEachMember(detail, [&](const char* memberName, const auto& member) { nested.append(memberName, member); });
}

bool decode(const bson::BSONElement& element, CInstrumentDetail& detail) {
    if (element.type() != bson::BSONType::kObject) return false;
    for (const bson::BSONElement& item : element.Obj()) {
        forEachMember(detail, [&](const char* memberName, auto& member) {
            if (item.fieldName() == memberName) utils::decode(item, member);
        });
    }
    return true;
}

}  // namespace qxservice
