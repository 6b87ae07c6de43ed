#include <qxservice/platform/codec.h>
#include <qxservice/platform/type_manager.h>

#include <boost/make_shared.hpp>

#include <utility>

#include "platform/record_form.h"

using bson::BSONType;

namespace qxservice {
namespace {

int asTypeId(const bson::BSONElement& element) {
    const auto number = element.exactDouble();
    return number && *number > -0x1p31 && *number < 0x1p31 ? static_cast<int>(*number) : kTypeIdMissing;
}

}  // namespace

int typeIdOf(const bson::BSONObj& document) {
    const int typeId = asTypeId(document[kTypeIdName]);
    return typeId != kTypeIdMissing ? typeId : asTypeId(document["_typeId"]);
}

}  // namespace qxservice

namespace utils {
namespace {

constexpr char kErrorIdName[] = "m_nErrorID";
constexpr char kErrorMessageName[] = "m_strErrorMsg";

}  // namespace

void encode(bson::BSONObjBuilder& builder, const char* name, const QXErrorPtr& error, BsonForm) {
    if (error) {
        builder.subobjStart(name)
            .append(kErrorIdName, error->m_nErrorID)
            .append(kErrorMessageName, error->m_strErrorMsg);
    } else {
        builder.appendNull(name);
    }
}

void encode(bson::BSONObjBuilder& builder, const char* name, const qxservice::IData& record, BsonForm form) {
    bson::BSONObjBuilder nested = builder.subobjStart(name);
    appendRecord(nested, record, form);
}

void encode(bson::BSONObjBuilder& builder, const char* name, const qxservice::IDataPtr& record, BsonForm form) {
    if (record) {
        encode(builder, name, *record, form);
    } else {
        builder.appendNull(name);
    }
}

bool decode(const bson::BSONElement& element, bool& value) {
    if (element.type() != BSONType::kBool) return false;
    value = element.Bool();
    return true;
}

bool decode(const bson::BSONElement& element, int& value) {
    const auto number = element.exactInteger();
    if (!number || !std::in_range<int>(*number)) return false;
    value = static_cast<int>(*number);
    return true;
}

bool decode(const bson::BSONElement& element, long long& value) {
    const auto number = element.exactInteger();
    if (number) value = *number;
    return number.has_value();
}

bool decode(const bson::BSONElement& element, double& value) {
    const auto number = element.exactDouble();
    if (number) value = *number;
    return number.has_value();
}

bool decode(const bson::BSONElement& element, std::string& text) {
    if (element.type() != BSONType::kString) return false;
    const std::string_view value = element.String();
    text.clear();
    text.append(value);  // Quicker than assigning, which has to allow for overlap.
    return true;
}

bool decode(const bson::BSONElement& element, QXErrorPtr& error) {
    if (element.type() != BSONType::kObject) return false;
    error = boost::make_shared<QXError>();
    for (const bson::BSONElement& member : element.Obj()) {
        if (member.fieldName() == kErrorIdName) decode(member, error->m_nErrorID);
        if (member.fieldName() == kErrorMessageName) decode(member, error->m_strErrorMsg);
    }
    return true;
}

bool decode(const bson::BSONElement& element, bson::BSONObj& document) {
    if (element.type() != BSONType::kObject) return false;
    const bson::BSONObj view = element.Obj();
    view.validate();
    document = view.getOwned();
    return true;
}

bool decode(const bson::BSONElement& element, qxservice::IData& record) {
    if (element.type() != BSONType::kObject) return false;
    record.bsonValueFromObj(element.Obj());
    return true;
}

bool decode(const bson::BSONElement& element, qxservice::IDataPtr& record) {
    if (element.type() != BSONType::kObject) return false;
    const bson::BSONObj document = element.Obj();
    record = qxservice::TypeManager::instance()->create(qxservice::typeIdOf(document));
    if (record) record->bsonValueFromObj(document);
    return true;
}

}  // namespace utils
