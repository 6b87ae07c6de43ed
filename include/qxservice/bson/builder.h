#pragma once

#include <qxservice/bson/buffer.h>
#include <qxservice/bson/document.h>

#include <cstdint>
#include <cstring>
#include <string_view>

namespace bson {

class BSONArrayBuilder;

/// Builds a document. An append that throws (see BufBuilder) adds nothing.
///
/// A nested builder writes straight into its parent's buffer. It ends at done() or when it goes out of scope, and
/// until then its parent refuses to be used.
class QX_PLATFORM_API BSONObjBuilder {
public:
    BSONObjBuilder();
    BSONObjBuilder(const BSONObjBuilder&) = delete;
    BSONObjBuilder& operator=(const BSONObjBuilder&) = delete;
    ~BSONObjBuilder() {
        if (isInnermost()) close();
    }

    BSONObjBuilder& append(const char* name, bool value) { return appendFixed(BSONType::kBool, name, char{value}); }
    BSONObjBuilder& append(const char* name, int value) { return appendFixed(BSONType::kInt, name, value); }
    BSONObjBuilder& append(const char* name, long long value) { return appendFixed(BSONType::kLong, name, value); }
    BSONObjBuilder& append(const char* name, double value) { return appendFixed(BSONType::kDouble, name, value); }
    BSONObjBuilder& append(const char* name, const char* text) { return append(name, std::string_view(text)); }
    BSONObjBuilder& append(const char* name, std::string_view text);
    BSONObjBuilder& append(const char* name, const BSONObj& document);
    BSONObjBuilder& appendNull(const char* name);

    [[nodiscard]] BSONObjBuilder subobjStart(const char* name);
    [[nodiscard]] BSONArrayBuilder subarrayStart(const char* name);

    /// Ends a nested document.
    void done();

    /// Ends the outermost document and hands it over.
    BSONObj obj();

private:
    friend class BSONArrayBuilder;

    /// What the builders of one document share.
    struct Output {
        BufBuilder buffer;
        std::size_t openDocuments = 0;  // The buffer always has room for their terminators, so closing cannot fail.
    };

    BSONObjBuilder(BSONObjBuilder& parent, BSONType type, const char* name);

    bool isInnermost() const { return depth_ == output_.openDocuments; }
    [[noreturn]] static void throwClosed();
    void open(const char* lengthField);
    void close() noexcept;

    /// Writes an element's type and name, and returns the place for its value.
    char* startElement(BSONType type, const char* name, std::size_t valueSize, std::size_t spare = 0) {
        if (!isInnermost()) throwClosed();
        const std::size_t nameSize = std::strlen(name) + 1;
        char* const element = output_.buffer.extend(1 + nameSize + valueSize, output_.openDocuments + spare);
        element[0] = static_cast<char>(type);
        std::memcpy(element + 1, name, nameSize);
        return element + 1 + nameSize;
    }

    template <class T>
    BSONObjBuilder& appendFixed(BSONType type, const char* name, T value) {
        std::memcpy(startElement(type, name, sizeof value), &value, sizeof value);
        return *this;
    }

    static constexpr std::size_t kClosed = SIZE_MAX;

    Output ownOutput_;  // Unused in a nested builder.
    Output& output_;
    std::size_t start_ = 0;
    std::size_t depth_ = kClosed;
};

/// Builds an array inside a document, naming its items "0", "1", and so on. It nests as BSONObjBuilder does.
class QX_PLATFORM_API BSONArrayBuilder {
public:
    /// Where one item goes: append exactly one element to `builder` under `name`.
    struct Slot {
        BSONObjBuilder& builder;
        const char* name;
    };

    Slot next();

    template <class T>
    BSONArrayBuilder& append(const T& value) {
        items_.append(next().name, value);
        return *this;
    }

    [[nodiscard]] BSONObjBuilder subobjStart() { return items_.subobjStart(next().name); }
    [[nodiscard]] BSONArrayBuilder subarrayStart() { return items_.subarrayStart(next().name); }
    void done() { items_.done(); }

private:
    friend class BSONObjBuilder;

    BSONArrayBuilder(BSONObjBuilder& parent, const char* name) : items_(parent, BSONType::kArray, name) {}

    BSONObjBuilder items_;
    std::uint32_t count_ = 0;
    char name_[sizeof "4294967295"] = {};
};

}  // namespace bson
