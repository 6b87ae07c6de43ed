#pragma once

#include <qxservice/export.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace bson {

static_assert(std::endian::native == std::endian::little, "BSON numbers are copied as they lie in memory");

/// The most bytes that a document may have.
inline constexpr std::size_t kMaxDocumentSize = 134'348'800;

/// The most levels that a walk through nested documents descends.
inline constexpr int kMaxDepth = 100;

/// The element types that records use. Elements of the other BSON types pass through as they are.
enum class BSONType : unsigned char {
    kEoo = 0,  ///< No element: what a document yields for a name that it does not hold.
    kDouble = 1,
    kString = 2,
    kObject = 3,
    kArray = 4,
    kBool = 8,
    kNull = 10,
    kInt = 16,
    kLong = 18,
};

class BSONObj;
struct ArrayItem;

/// One named value of a document. It is a view, valid while the document's bytes live.
class QX_PLATFORM_API BSONElement {
public:
    BSONType type() const { return type_; }
    bool eoo() const { return type_ == BSONType::kEoo; }
    std::string_view fieldName() const { return {name_, nameSize_}; }

    /// The name as a number, if it is all decimal digits and fits.
    std::optional<std::uint64_t> index() const;

    // The value, which must be of the accessor's own type: any other throws Error::kWrongType.
    bool Bool() const { return load<char>(BSONType::kBool) != 0; }
    int Int() const { return load<std::int32_t>(BSONType::kInt); }
    long long Long() const { return load<std::int64_t>(BSONType::kLong); }
    double Double() const { return load<double>(BSONType::kDouble); }

    /// Text is bytes: it may hold zeros and need not be UTF-8.
    std::string_view String() const {
        const auto sizeWithTerminator = static_cast<std::size_t>(load<std::int32_t>(BSONType::kString));
        return {value_ + sizeof(std::int32_t), sizeWithTerminator - 1};
    }

    /// A view of the nested document or array. To keep it, call getOwned().
    BSONObj Obj() const;

    /// An array's items in the order of their index names, which may leave gaps. An item without an index() is left
    /// out, and of two with the same index the later one counts. It allocates once: one item for each element.
    std::vector<ArrayItem> Array() const;

    // A number of any of the three kinds, if it converts without loss.
    std::optional<long long> exactInteger() const;
    std::optional<double> exactDouble() const;

private:
    friend class BSONObj;
    friend class BSONObjIterator;
    friend class FlatIterator;

    template <class T>
    T load(BSONType expected) const {
        if (type_ != expected) throwWrongType(expected);
        T value;
        std::memcpy(&value, value_, sizeof value);
        return value;
    }

    [[noreturn]] void throwWrongType(BSONType expected) const;
    /// For values that are no documents.
    bool hasSameValue(const BSONElement& other) const;

    std::string_view value() const { return {value_, valueSize_}; }

    /// Points to the element that starts at `start` of the document's bytes, whose name starts at `name`, whose value
    /// starts at `value` and which ends before `end`.
    void set(const char* bytes, std::uint32_t start, std::uint32_t name, std::uint32_t value, std::uint32_t end);

    // Pointers and sizes rather than views, which keeps an element, and every iterator, 8 bytes smaller.
    const char* name_ = nullptr;
    const char* value_ = nullptr;
    std::uint32_t nameSize_ = 0;
    std::uint32_t valueSize_ = 0;
    BSONType type_ = BSONType::kEoo;
};

/// An array's item at the position that its name gives.
struct ArrayItem {
    std::uint64_t position;
    BSONElement element;
};

/// Walks one level of a document. It checks each element's bounds on the way and throws Error::kDamaged where they
/// fail, so a damaged document never looks like a shorter, sound one.
class QX_PLATFORM_API BSONObjIterator {
public:
    struct End {};

    explicit BSONObjIterator(const BSONObj& document);

    /// Walks the document or array that the element holds, checked as Obj() checks it. A reader that keeps only this
    /// keeps no BSONObj on its stack.
    explicit BSONObjIterator(const BSONElement& nested);

    const BSONElement& operator*() const { return element_; }
    const BSONElement* operator->() const { return &element_; }
    BSONObjIterator& operator++();
    bool operator==(End) const { return element_.eoo(); }

private:
    // Small, since readers of nested documents hold one at each level of their stack.
    const char* bytes_;
    std::uint32_t size_;
    std::uint32_t next_ = 4;  ///< Where the next element starts: after the document's length at first.
    BSONElement element_;
};

/// An immutable document. Copies share the bytes, and any number of threads may read them.
class QX_PLATFORM_API BSONObj {
public:
    /// The empty document.
    BSONObj() = default;

    // Declared so that there are no moves: a document stays whole when it is handed on.
    BSONObj(const BSONObj&) = default;
    BSONObj& operator=(const BSONObj&) = default;

    /// Copies exactly one document from outside. Its length and terminator are checked here, its elements when they
    /// are read; both throw Error::kDamaged.
    static BSONObj fromBytes(const char* bytes, std::size_t size);

    const char* objdata() const { return bytes_.data(); }
    int objsize() const { return static_cast<int>(bytes_.size()); }
    bool isEmpty() const { return bytes_.size() == kEmpty.size(); }

    /// This document if it owns its bytes, else a copy that does.
    BSONObj getOwned() const;

    BSONObjIterator begin() const { return BSONObjIterator(*this); }
    BSONObjIterator::End end() const { return {}; }
    int nFields() const;

    /// The first element of that name, or an EOO element.
    BSONElement getField(std::string_view name) const;
    BSONElement operator[](std::string_view name) const { return getField(name); }

    /// Walks the document and all those nested in it. Throws Error::kDamaged or Error::kTooDeep.
    void validate(int maxDepth = kMaxDepth) const;

    /// True for the same names in the same order with the same values. Numbers compare by value whatever their
    /// types, and NaN equals NaN. Throws as validate() does.
    bool equals(const BSONObj& other, int maxDepth = kMaxDepth) const;
    bool operator==(const BSONObj& other) const { return equals(other); }

    bool binaryEqual(const BSONObj& other) const { return bytes_ == other.bytes_; }

private:
    friend class BSONElement;
    friend class BSONObjBuilder;

    static constexpr std::string_view kEmpty{"\5\0\0\0\0", 5};

    BSONObj(std::string_view bytes, std::shared_ptr<const void> owner) : bytes_(bytes), owner_(std::move(owner)) {}

    static BSONObj checkedView(std::string_view bytes);
    /// The scope of an element of JavaScript code with a scope, checked as checkedView() checks.
    static BSONObj scopeOf(const BSONElement& code);

    std::string_view bytes_ = kEmpty;
    std::shared_ptr<const void> owner_;
};

/// The name under which schemas list a document field.
using bo = BSONObj;

}  // namespace bson
