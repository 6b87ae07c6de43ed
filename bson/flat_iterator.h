#pragma once

#include <qxservice/bson/document.h>

#include <cstddef>

namespace bson {

/// Walks one level of a document as BSONObjIterator does, but holds libbson's whole iterator, so that each step does
/// less. It takes 256 bytes of the stack, so it is for the one walk of a read that no other walk nests in: that of
/// the outermost record.
class FlatIterator {
public:
    explicit FlatIterator(const BSONObj& document);

    const BSONElement& operator*() const { return element_; }
    const BSONElement* operator->() const { return &element_; }
    FlatIterator& operator++();
    bool operator==(BSONObjIterator::End) const { return element_.eoo(); }

private:
    alignas(128) std::byte cursor_[128];  ///< Room for libbson's iterator, which stays out of this header.
    BSONElement element_;
};

}  // namespace bson
