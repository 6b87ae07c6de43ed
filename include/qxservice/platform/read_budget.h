#pragma once

// What one read may make. A document can ask for far more than its own bytes: a two-byte array item becomes a whole
// default record. So each read has a budget, on its own thread, that counts what the reader makes, nested reads
// included. Every public way in opens it, sized by the document or array that it reads: IData::bsonValueFromObj(),
// the codecs of records and the readers of containers and record pointers, and so every parser's readBson(). A read
// under way is joined, never restarted. The budget counts:
//
// - Written bytes. The records that a read makes must write back, in the form that it read, within the builder's
//   limit of bson::kMaxBufferSize. The document's own bytes count in full, and the reader adds what it makes beyond
//   them: default values for what is missing or does not fit, wider numbers, longer item names. A whole document that
//   this library wrote reads back with nothing added.
// - Memory. What the reader allocates for the values that it makes, beyond the copies of the document's own bytes,
//   stays within kMinReadMemory or kReadMemoryPerByte times the document's size, whichever is more.
//
// A read over either budget throws ReadBudgetExceeded before it allocates what is over.

#include <qxservice/bson/document.h>
#include <qxservice/platform/data.h>

#include <cstddef>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string_view>

namespace qxservice {

class StructDes;

inline constexpr std::size_t kMinReadMemory = std::size_t{64} << 20;
inline constexpr std::size_t kReadMemoryPerByte = 8;

/// A read would make records that could not be written back, or would take more memory than its budget.
class QX_PLATFORM_API ReadBudgetExceeded : public std::length_error {
public:
    using std::length_error::length_error;
};

struct ReadBudget;

namespace detail {

/// Holds the budget of a read of that document while it lives, or joins the read that is under way on this thread.
/// Throws ReadBudgetExceeded if the document alone is more than records can write.
class QX_PLATFORM_API ReadScope {
public:
    explicit ReadScope(const bson::BSONObj& document);
    /// For the document or array that the element holds.
    explicit ReadScope(const bson::BSONElement& nested);
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;
    ~ReadScope();

private:
    ReadBudget* opened_;  ///< Null if it joined.
};

/// What IData::bsonValueFromObj() does, without a copy of the document.
QX_PLATFORM_API void readRecord(IData& record, const bson::BSONObj& document);
/// For the document that the element holds, which needs no BSONObj of its own on the reader's stack.
QX_PLATFORM_API void readRecord(IData& record, const bson::BSONElement& nested);

// The readers' charges to the read under way on this thread. Outside a read they do nothing.

/// What an allocation of a shared record or a tree node takes beyond the value that it holds: the count or the links,
/// and the allocator's own share.
inline constexpr std::size_t kAllocationOverhead = 48;

/// Bytes that what was just read will write beyond those that the document held for it.
QX_PLATFORM_API void chargeWritten(std::size_t bytes);

/// Bytes that the reader is about to allocate.
QX_PLATFORM_API void chargeMemory(std::size_t bytes);

/// Charges a shared object or a tree node that is about to hold a T.
template <class T>
void chargeAllocation() {
    chargeMemory(sizeof(T) + kAllocationOverhead);
}

/// A record at that level of nesting will write fields that the document left out, or whose elements did not fit: at
/// most as much as a record of start values. Throws std::length_error if they would nest too deeply to be written.
QX_PLATFORM_API void chargeDefaultRecord(const StructDes& schema, int level);

/// As chargeDefaultRecord(), for a record one level below the one being read, which kept its start values.
QX_PLATFORM_API void chargeHeldRecord(const IData& record);

/// A new record of that type, with its allocation charged; empty if no type has that id.
QX_PLATFORM_API IDataPtr createRecord(int typeId);

/// As createRecord(), for the type that the document that the element holds names (see typeIdOf()).
QX_PLATFORM_API IDataPtr createNamedRecord(const bson::BSONElement& nested);

/// One member of a value that is written as a document of named members.
struct DocumentMember {
    std::string_view name;
    bson::BSONType type;
};

/// Whether a document holds just these members, in this order and of these types, as such a value writes them. If
/// not, the value may also write members that the document left out.
QX_PLATFORM_API bool holdsExactly(const bson::BSONObj& document, std::span<const DocumentMember> members);

/// The bytes of an array item's name that the written form needs beyond those of the document: names count 0, 1, 2 …
inline void chargeItemName(std::size_t position, std::size_t documentNameSize) {
    // At [d], the first position whose name takes more than d digits. No document holds 10^8 items.
    static constexpr std::size_t kFirstPositionBeyond[] = {0, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000};
    constexpr std::size_t kMostDigits = std::size(kFirstPositionBeyond);
    if (documentNameSize >= kMostDigits || position < kFirstPositionBeyond[documentNameSize]) return;
    std::size_t digits = documentNameSize + 1;
    while (digits < kMostDigits && position >= kFirstPositionBeyond[digits]) ++digits;
    chargeWritten(digits - documentNameSize);
}

}  // namespace detail
}  // namespace qxservice
