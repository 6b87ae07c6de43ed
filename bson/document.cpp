#include <qxservice/bson/document.h>
#include <qxservice/bson/error.h>

#include <bson/bson.h>

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <new>
#include <string>

#include "bson/flat_iterator.h"

namespace bson {
namespace {

constexpr double kTwoToThe63 = 0x1p63;

/// Levels of nested documents that a walk holds without allocating.
constexpr std::size_t kInlineLevels = 8;

[[noreturn]] void throwDamaged(const std::string& what) { throw Error(Error::kDamaged, "damaged BSON: " + what); }

void checkDepth(int levelsLeft) {
    if (levelsLeft <= 0) throw Error(Error::kTooDeep, "BSON documents are nested too deeply");
}

const std::uint8_t* asOctets(const char* bytes) { return reinterpret_cast<const std::uint8_t*>(bytes); }

/// JavaScript code with a scope: its own length, the code as a string, then the scope, a document.
constexpr auto kCodeWithScope = static_cast<BSONType>(0x0F);

bool holdsDocument(const BSONElement& element) {
    return element.type() == BSONType::kObject || element.type() == BSONType::kArray;
}

}  // namespace

std::optional<std::uint64_t> BSONElement::index() const {
    std::uint64_t number = 0;
    const char* const end = name_ + nameSize_;
    const auto [stop, error] = std::from_chars(name_, end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

BSONObj BSONElement::Obj() const {
    if (!holdsDocument(*this)) throwWrongType(BSONType::kObject);
    return BSONObj::checkedView(value());
}

std::vector<ArrayItem> BSONElement::Array() const {
    if (type_ != BSONType::kArray) throwWrongType(BSONType::kArray);
    const BSONObj array = Obj();
    std::vector<ArrayItem> items;
    items.reserve(static_cast<std::size_t>(array.nFields()));
    bool ascending = true;
    for (const BSONElement& element : array) {
        const auto position = element.index();
        if (!position) continue;
        ascending = ascending && (items.empty() || items.back().position < *position);
        items.push_back({*position, element});
    }
    if (ascending) return items;

    // In place, since a stable sort would take a buffer of its own. Of two items with one position the later lies
    // further into the document, and is put first so that unique() keeps it.
    std::sort(items.begin(), items.end(), [](const ArrayItem& a, const ArrayItem& b) {
        if (a.position != b.position) return a.position < b.position;
        return std::greater<>()(a.element.fieldName().data(), b.element.fieldName().data());
    });
    const auto samePosition = [](const auto& a, const auto& b) { return a.position == b.position; };
    items.erase(std::unique(items.begin(), items.end(), samePosition), items.end());
    return items;
}

std::optional<long long> BSONElement::exactInteger() const {
    if (type_ == BSONType::kInt) return Int();
    if (type_ == BSONType::kLong) return Long();
    if (type_ == BSONType::kDouble) {
        const double number = Double();
        const bool fits = number >= -kTwoToThe63 && number < kTwoToThe63;
        if (fits && std::trunc(number) == number) return static_cast<long long>(number);
    }
    return std::nullopt;
}

std::optional<double> BSONElement::exactDouble() const {
    if (type_ == BSONType::kDouble) return Double();
    if (const auto integer = exactInteger()) {
        const auto number = static_cast<double>(*integer);
        if (number < kTwoToThe63 && static_cast<long long>(number) == *integer) return number;
    }
    return std::nullopt;
}

void BSONElement::throwWrongType(BSONType expected) const {
    throw Error(Error::kWrongType, "BSON element \"" + std::string(fieldName()) + "\" has type " +
                                       std::to_string(static_cast<int>(type_)) + ", not " +
                                       std::to_string(static_cast<int>(expected)));
}

bool BSONElement::hasSameValue(const BSONElement& other) const {
    if (const auto integer = exactInteger()) return integer == other.exactInteger();
    if (type_ != other.type_) return false;
    if (type_ == BSONType::kDouble && std::isnan(Double())) return std::isnan(other.Double());
    return value() == other.value();
}

void BSONElement::set(const char* bytes, std::uint32_t start, std::uint32_t name, std::uint32_t value,
                      std::uint32_t end) {
    // Types without a value have no offset for it either.
    const std::uint32_t valueStart = std::min(value, end);
    type_ = static_cast<BSONType>(bytes[start]);
    name_ = bytes + name;
    nameSize_ = valueStart - name - 1;
    value_ = bytes + valueStart;
    valueSize_ = end - valueStart;
}

BSONObjIterator::BSONObjIterator(const BSONObj& document)
    : bytes_(document.objdata()), size_(static_cast<std::uint32_t>(document.objsize())) {
    ++*this;
}

BSONObjIterator::BSONObjIterator(const BSONElement& nested) : BSONObjIterator(nested.Obj()) {}

BSONObjIterator& BSONObjIterator::operator++() {
    // Only the terminator's own place is the end: libbson answers false both there and at damage.
    const std::uint32_t start = next_;
    if (start + 1 >= size_) {
        element_ = {};
        return *this;
    }
    // A step of libbson's reads only these three members, and sets the others before it reads them. Every BSONObj
    // has had its length and terminator checked.
    bson_iter_t cursor;
    cursor.raw = asOctets(bytes_);
    cursor.len = size_;
    cursor.next_off = start;
    if (!bson_iter_next(&cursor)) throwDamaged("no sound element at byte " + std::to_string(start));
    next_ = cursor.next_off;
    element_.set(bytes_, start, cursor.key, cursor.d1, cursor.next_off);
    return *this;
}

FlatIterator::FlatIterator(const BSONObj& document) {
    static_assert(sizeof(bson_iter_t) <= sizeof cursor_ && alignof(bson_iter_t) <= alignof(FlatIterator));
    auto* const cursor = new (cursor_) bson_iter_t;
    // Cannot fail: every BSONObj has had its length and terminator checked.
    bson_iter_init_from_data(cursor, asOctets(document.objdata()), static_cast<std::size_t>(document.objsize()));
    ++*this;
}

FlatIterator& FlatIterator::operator++() {
    bson_iter_t& cursor = *std::launder(reinterpret_cast<bson_iter_t*>(cursor_));
    const std::uint32_t start = cursor.next_off;
    if (start + 1 >= cursor.len) {  // As BSONObjIterator::operator++().
        element_ = {};
        return *this;
    }
    if (!bson_iter_next(&cursor)) throwDamaged("no sound element at byte " + std::to_string(start));
    element_.set(reinterpret_cast<const char*>(cursor.raw), start, cursor.key, cursor.d1, cursor.next_off);
    return *this;
}

BSONObj BSONObj::checkedView(std::string_view bytes) {
    if (bytes.size() > kMaxDocumentSize) throwDamaged(std::to_string(bytes.size()) + " bytes are over the size limit");
    bson_t frame;
    if (bytes.empty() || !bson_init_static(&frame, asOctets(bytes.data()), bytes.size())) {
        throwDamaged("a document of " + std::to_string(bytes.size()) + " bytes has a wrong length or terminator");
    }
    return {bytes, nullptr};
}

BSONObj BSONObj::fromBytes(const char* bytes, std::size_t size) { return checkedView({bytes, size}).getOwned(); }

BSONObj BSONObj::getOwned() const {
    if (owner_) return *this;
    const auto copy = std::make_shared<const std::string>(bytes_);
    return {*copy, copy};
}

int BSONObj::nFields() const {
    int count = 0;
    for (auto element = begin(); element != end(); ++element) ++count;
    return count;
}

BSONElement BSONObj::getField(std::string_view name) const {
    for (const BSONElement& element : *this) {
        if (element.fieldName() == name) return element;
    }
    return {};
}

BSONObj BSONObj::scopeOf(const BSONElement& code) {
    // libbson has checked that the scope's length ends the element, but nothing within the scope, nor the code's
    // terminator.
    const std::string_view value = code.value();
    std::uint32_t codeSize = 0;
    std::memcpy(&codeSize, value.data() + sizeof codeSize, sizeof codeSize);
    const std::size_t scopeStart = 2 * sizeof codeSize + codeSize;
    if (value[scopeStart - 1] != '\0')
        throwDamaged("the code of element \"" + std::string(code.fieldName()) + "\" has no terminator");
    return checkedView(value.substr(scopeStart));
}

// Both walks keep the documents under way on a stack of their own, since a document may nest as deeply as maxDepth
// allows and the caller's thread may have little room. An iterator steps past a nested document once it is done.

void BSONObj::validate(int maxDepth) const {
    checkDepth(maxDepth);
    boost::container::small_vector<BSONObjIterator, kInlineLevels> open{begin()};
    for (;;) {
        BSONObjIterator& at = open.back();
        if (at == end()) {
            open.pop_back();
            if (open.empty()) return;
            ++open.back();
        } else if (holdsDocument(*at) || at->type() == kCodeWithScope) {
            checkDepth(maxDepth - static_cast<int>(open.size()));
            open.push_back(holdsDocument(*at) ? at->Obj().begin() : scopeOf(*at).begin());
        } else {
            ++at;
        }
    }
}

bool BSONObj::equals(const BSONObj& other, int maxDepth) const {
    checkDepth(maxDepth);
    struct Level {
        BSONObjIterator ours;
        BSONObjIterator theirs;
    };
    boost::container::small_vector<Level, kInlineLevels> open{{begin(), other.begin()}};
    for (;;) {
        auto& [ours, theirs] = open.back();
        if (ours == end()) {
            if (theirs != end()) return false;
            open.pop_back();
            if (open.empty()) return true;
            ++open.back().ours;
            ++open.back().theirs;
        } else if (ours->fieldName() != theirs->fieldName()) {
            return false;
        } else if (holdsDocument(*ours) && ours->type() == theirs->type()) {
            checkDepth(maxDepth - static_cast<int>(open.size()));
            open.push_back({ours->Obj().begin(), theirs->Obj().begin()});
        } else if (!ours->hasSameValue(*theirs)) {
            return false;
        } else {
            ++ours;
            ++theirs;
        }
    }
}

}  // namespace bson
