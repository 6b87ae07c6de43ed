/*
 * Builds BSON in one buffer that the outermost builder owns and nested builders share. Opening a
 * document leaves room for its length, which close() fills in once the size is known. Because all
 * write at the end of the same buffer, builders must finish innermost first, and depth_ against
 * openDocuments tells whose turn it is.
 */
#include <qxservice/bson/builder.h>
#include <qxservice/bson/error.h>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace bson {
namespace {

constexpr std::size_t kFirstCapacity = 1024;
constexpr std::size_t kLengthSize = sizeof(std::int32_t);

void storeLength(char* field, std::size_t length) {
    const auto stored = static_cast<std::int32_t>(length);
    std::memcpy(field, &stored, kLengthSize);
}

}  // namespace

BSONObjBuilder::BSONObjBuilder() : output_(ownOutput_) {
    // Takes 4 bytes for the length and asks for 1020 spare, so small documents need one
    // allocation.
    open(output_.buffer.extend(kLengthSize, kFirstCapacity - kLengthSize));
}

BSONObjBuilder::BSONObjBuilder(BSONObjBuilder& parent, BSONType type, const char* name) : output_(parent.output_) {
    // The spare byte is for the terminator, which close() must add without throwing.
    open(parent.startElement(type, name, kLengthSize, /*spare=*/1));
}

BSONObjBuilder& BSONObjBuilder::append(const char* name, std::string_view text) {
    char* const value = startElement(BSONType::kString, name, kLengthSize + text.size() + 1);
    // BSON counts the terminator: "hello" stores 6 and takes 4 + 6 = 10 bytes.
    storeLength(value, text.size() + 1);
    *std::copy(text.begin(), text.end(), value + kLengthSize) = '\0';
    return *this;
}

BSONObjBuilder& BSONObjBuilder::append(const char* name, const BSONObj& document) {
    const std::string_view bytes = document.bytes_;
    std::memcpy(startElement(BSONType::kObject, name, bytes.size()), bytes.data(), bytes.size());
    return *this;
}

BSONObjBuilder& BSONObjBuilder::appendNull(const char* name) {
    startElement(BSONType::kNull, name, 0);
    return *this;
}

BSONObjBuilder BSONObjBuilder::subobjStart(const char* name) { return {*this, BSONType::kObject, name}; }

BSONArrayBuilder BSONObjBuilder::subarrayStart(const char* name) { return {*this, name}; }

void BSONObjBuilder::done() {
    if (!isInnermost()) throwClosed();
    close();
}

BSONObj BSONObjBuilder::obj() {
    // Only the outermost builder has depth 1; done() then refuses if a nested one is still open.
    if (depth_ != 1) throwClosed();
    done();
    // Taken before release(), which sets the size to zero.
    const std::string_view bytes(output_.buffer.data(), output_.buffer.size());
    return {bytes, output_.buffer.release()};
}

void BSONObjBuilder::throwClosed() {
    throw Error(Error::kBuilderClosed,
                "BSON builders must end once each, the innermost first and the outermost by obj()");
}

void BSONObjBuilder::open(const char* lengthField) {
    // Kept as an offset, since the buffer may move when it grows.
    start_ = static_cast<std::size_t>(lengthField - output_.buffer.data());
    depth_ = ++output_.openDocuments;
}

void BSONObjBuilder::close() noexcept {
    BufBuilder& buffer = output_.buffer;
    *buffer.extend(1) = '\0';
    // The length includes its own field and the terminator, so an empty document stores 5.
    storeLength(buffer.data() + start_, buffer.size() - start_);
    --output_.openDocuments;
    depth_ = kClosed;
}

// Array elements are named by position: "0", "1" and so on. name_ is overwritten on each call.
BSONArrayBuilder::Slot BSONArrayBuilder::next() {
    *std::to_chars(name_, std::end(name_) - 1, count_++).ptr = '\0';
    return {items_, name_};
}

}  // namespace bson
