/*
 * Writes, reads and compares CInstrumentDetail with functions of its own instead of a schema. One
 * list of names and members, forEachMember(), drives all of them, so they cannot disagree about
 * what a detail holds. writtenForm() runs the same list once over a default detail to learn its
 * member types and size, and decode() charges that size unless the document already has the
 * written form.
 */
#include <qxservice/baserecords/instrument_detail.h>
#include <qxservice/platform/read_budget.h>

#include <vector>

namespace qxservice {
namespace {

/// Visits each member under its name, of one detail or of several side by side.
template <class Visitor, class... Details>
void forEachMember(Visitor visit, Details&... details) {
    // With two details a and b this becomes visit("m_strExchangeID", a.m_strExchangeID,
    // b.m_strExchangeID). The order of these lines is the order in which encode() writes.
    visit("m_strExchangeID", details.m_strExchangeID...);
    visit("m_strInstrumentID", details.m_strInstrumentID...);
    visit("m_strInstrumentName", details.m_strInstrumentName...);
    visit("m_dPriceTick", details.m_dPriceTick...);
    visit("m_nVolumeMultiple", details.m_nVolumeMultiple...);
}

template <class T>
constexpr bson::BSONType bsonTypeOf() {
    // Whatever is neither text nor double counts as kInt, so a member of a further type needs a
    // case here.
    if (std::same_as<T, std::string>) return bson::BSONType::kString;
    return std::same_as<T, double> ? bson::BSONType::kDouble : bson::BSONType::kInt;
}

/// The members as a detail writes them, and the most bytes that it writes beyond those of its texts.
struct WrittenForm {
    std::vector<detail::DocumentMember> members;
    std::size_t defaultSize;
};

const WrittenForm& writtenForm() {
    // Measured on the first call and then kept. Threads that come first together still measure
    // only once, as C++ guards the initialisation of a static.
    static const WrittenForm measured = [] {
        WrittenForm form;
        const CInstrumentDetail start;
        bson::BSONObjBuilder builder;
        forEachMember(
            [&](const char* name, const auto& member) {
                // member is a const reference, which would match neither std::string nor double
                // until remove_cvref_t strips it.
                form.members.push_back({name, bsonTypeOf<std::remove_cvref_t<decltype(member)>>()});
                builder.append(name, member);
            },
            start);
        // The size of the whole document, so its own length field and terminator count too.
        form.defaultSize = static_cast<std::size_t>(builder.obj().objsize());
        return form;
    }();
    return measured;
}

}  // namespace

void encode(bson::BSONObjBuilder& builder, const char* name, const CInstrumentDetail& detail, utils::BsonForm) {
    bson::BSONObjBuilder nested = builder.subobjStart(name);
    forEachMember([&](const char* memberName, const auto& member) { nested.append(memberName, member); }, detail);
}

bool decode(const bson::BSONElement& element, CInstrumentDetail& detail) {
    // Either way, the detail may write all its members.
    const WrittenForm& form = writtenForm();
    if (element.type() != bson::BSONType::kObject) {
        detail::chargeWritten(form.defaultSize);
        return false;
    }
    const bson::BSONObj document = element.Obj();
    if (!detail::holdsExactly(document, form.members)) detail::chargeWritten(form.defaultSize);
    // The document leads, not the list: a member it lacks keeps its old value, and a name not in
    // the list is passed over.
    for (const bson::BSONElement& item : document) {
        forEachMember(
            [&](const char* memberName, auto& member) {
                if (item.fieldName() == memberName) utils::decode(item, member);
            },
            detail);
    }
    // Says only that the element was a document, not that each member was found in it.
    return true;
}

bool operator==(const CInstrumentDetail& a, const CInstrumentDetail& b) {
    bool equal = true;
    // After the first difference the remaining members are still visited, but isEqual() is no
    // longer called.
    forEachMember([&](const char*, const auto& ours, const auto& theirs) { equal = equal && isEqual(ours, theirs); }, a,
                  b);
    return equal;
}

}  // namespace qxservice
