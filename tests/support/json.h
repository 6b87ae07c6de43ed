#pragma once

// Lets tests write documents as JSON. libbson does the translating, so no code under test has a part in it.

#include <qxservice/bson/document.h>

#include <iosfwd>
#include <string>

namespace qxservice::test {

/// Takes extended JSON with ' in place of ". Whole numbers become int32 if they fit, and else int64.
bson::BSONObj json(std::string text);

/// For comparing documents byte by byte, and showing them if they differ.
struct Bytes {
    bson::BSONObj document;

    bool operator==(const Bytes& other) const { return document.binaryEqual(other.document); }
};

std::ostream& operator<<(std::ostream& out, const Bytes& bytes);

}  // namespace qxservice::test

#define EXPECT_SAME_BYTES(a, b) EXPECT_EQ(::qxservice::test::Bytes{a}, ::qxservice::test::Bytes{b})
