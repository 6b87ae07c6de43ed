#include <qxservice/platform/codec.h>
#include <qxservice/platform/read_budget.h>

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

using qxservice::detail::chargeWritten;

constexpr char kErrorIdName[] = "m_nErrorID";
constexpr char kErrorMessageName[] = "m_strErrorMsg";

/// Charges the read for a value that kept what it held, as a field or an item of the record being read: the bytes of
/// its value, since its type and name are in the document. Returns false, for an element that did not fit.
bool kept(std::size_t valueSize) {
    chargeWritten(valueSize);
    return false;
}

/// What a 64-bit number writes beyond an int32 that it was read from.
constexpr std::size_t kWidening = sizeof(std::int64_t) - sizeof(std::int32_t);

/// The bytes of the document that a value writes, when it is written with its start values.
template <class T>
std::size_t writtenSize(const T& value) {
    bson::BSONObjBuilder builder;
    encode(builder, "", value, BsonForm::kNamed);
    return static_cast<std::size_t>(builder.obj().begin()->Obj().objsize());
}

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
    if (element.type() != BSONType::kBool) return kept(sizeof(bool));
    value = element.Bool();
    return true;
}

bool decode(const bson::BSONElement& element, int& value) {
    const auto number = element.exactInteger();
    if (!number || !std::in_range<int>(*number)) return kept(sizeof(std::int32_t));
    value = static_cast<int>(*number);
    return true;
}

bool decode(const bson::BSONElement& element, long long& value) {
    const auto number = element.exactInteger();
    if (!number) return kept(sizeof(std::int64_t));
    if (element.type() == BSONType::kInt) chargeWritten(kWidening);
    value = *number;
    return true;
}

bool decode(const bson::BSONElement& element, double& value) {
    const auto number = element.exactDouble();
    if (!number) return kept(sizeof(double));
    if (element.type() == BSONType::kInt) chargeWritten(kWidening);
    value = *number;
    return true;
}

bool decode(const bson::BSONElement& element, std::string& text) {
    if (element.type() != BSONType::kString) return kept(sizeof(std::int32_t) + text.size() + 1);
    const std::string_view value = element.String();
    text.clear();
    text.append(value);  // Quicker than assigning, which has to allow for overlap.
    return true;
}

bool decode(const bson::BSONElement& element, QXErrorPtr& error) {
    if (element.type() != BSONType::kObject) return false;
    const bson::BSONObj document = element.Obj();
    static constexpr qxservice::detail::DocumentMember kMembers[] = {{kErrorIdName, BSONType::kInt},
                                                                     {kErrorMessageName, BSONType::kString}};
    if (!qxservice::detail::holdsExactly(document, kMembers)) {
        static const std::size_t defaultSize = writtenSize(boost::make_shared<QXError>());
        chargeWritten(defaultSize);
    }
    qxservice::detail::chargeAllocation<QXError>();
    error = boost::make_shared<QXError>();
    for (const bson::BSONElement& member : document) {
        if (member.fieldName() == kErrorIdName) decode(member, error->m_nErrorID);
        if (member.fieldName() == kErrorMessageName) decode(member, error->m_strErrorMsg);
    }
    return true;
}

bool decode(const bson::BSONElement& element, bson::BSONObj& document) {
    if (element.type() != BSONType::kObject) return kept(static_cast<std::size_t>(document.objsize()));
    const bson::BSONObj view = element.Obj();
    view.validate();
    // The bytes are the document's own, but each copy also takes an allocation of its own.
    qxservice::detail::chargeAllocation<std::string>();
    document = view.getOwned();
    return true;
}

bool decode(const bson::BSONElement& element, qxservice::IData& record) {
    if (element.type() != BSONType::kObject) {
        qxservice::detail::chargeHeldRecord(record);
        return false;
    }
    qxservice::detail::readRecord(record, element);
    return true;
}

bool decode(const bson::BSONElement& element, qxservice::IDataPtr& record) {
    if (element.type() != BSONType::kObject) return false;
    const qxservice::detail::ReadScope read(element);
    record = qxservice::detail::createNamedRecord(element);
    if (record) qxservice::readFields(*record, element);
    return true;
}

}  // namespace utils
