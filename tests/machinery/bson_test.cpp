/*
 * Tests the bson layer from both ends. The builder is held against libbson byte for byte, then
 * tried at its size limit, out of turn and without memory. Documents are made from raw bytes or
 * from JSON and tried for damage, depth, size, typed access and equality. Refusals are mostly
 * checked by error code, through codeOf.
 */
#include <qxservice/bson.h>

#include <bson/bson.h>

#include <cfloat>
#include <climits>
#include <cstdio>

#include "support/expectations.h"

#ifdef __linux__
#include <sys/resource.h>
#endif

namespace qxservice::test {
namespace {

using namespace std::string_literals;
using bson::Error;

// The size is passed along because the bytes contain zeros, at which a C string would end.
bson::BSONObj fromBytes(const std::string& bytes) { return bson::BSONObj::fromBytes(bytes.data(), bytes.size()); }

/// The code of the bson::Error that `action` throws, or 0.
template <class Action>
int codeOf(Action action) {
    try {
        action();
    } catch (const Error& error) {
        // Only bson::Error is caught. Another exception goes on to the test framework and fails
        // the test there.
        return error.code();
    }
    return 0;
}

TEST(Builder, WritesTheSameBytesAsLibbson) {
    // The text has a zero in the middle, a byte that is not valid UTF-8, and over 3000 characters,
    // so neither a search for the end nor a check of the encoding may creep in.
    const std::string text = "zero \0 and no UTF-8 \xff"s + std::string(3000, 'x');
    bson::BSONObjBuilder ours;
    ours.append("b", true).append("i", INT_MIN).append("l", 5LL).append("d", -0.0).append("s", text).appendNull("n");
    ours.append("", "literal").append("empty", bson::BSONObj());
    {
        // The array closes when it goes out of scope at the brace below. While it is open,
        // ours.obj() would be refused.
        auto array = ours.subarrayStart("a");
        // Eleven items take the index names from "0" to "10", past the step from one digit to two.
        // The nested document and array then become "11" and "12".
        for (int item = 0; item < 11; ++item) array.append(item);
        array.subobjStart().append("s", text);
        array.subarrayStart().done();
    }

    bson_t theirs = BSON_INITIALIZER;
    bson_t empty = BSON_INITIALIZER;
    bson_t array, item;
    const auto textSize = static_cast<int>(text.size());
    bson_append_bool(&theirs, "b", -1, true);
    bson_append_int32(&theirs, "i", -1, INT_MIN);
    bson_append_int64(&theirs, "l", -1, 5);
    bson_append_double(&theirs, "d", -1, -0.0);
    bson_append_utf8(&theirs, "s", -1, text.data(), textSize);
    bson_append_null(&theirs, "n", -1);
    bson_append_utf8(&theirs, "", -1, "literal", -1);
    bson_append_document(&theirs, "empty", -1, &empty);
    bson_append_array_begin(&theirs, "a", -1, &array);
    for (int index = 0; index < 11; ++index) bson_append_int32(&array, std::to_string(index).c_str(), -1, index);
    bson_append_document_begin(&array, "11", -1, &item);
    bson_append_utf8(&item, "s", -1, text.data(), textSize);
    bson_append_document_end(&array, &item);
    // An empty array has the same bytes as an empty document. Only the type byte in front of its
    // name differs, so "empty" serves for both.
    bson_append_array(&array, "12", -1, &empty);
    bson_append_array_end(&theirs, &array);

    const bson::BSONObj built = ours.obj();
    EXPECT_SAME_BYTES(built,
                      bson::BSONObj::fromBytes(reinterpret_cast<const char*>(bson_get_data(&theirs)), theirs.len));
    EXPECT_EQ(built["s"].String(), text);
    bson_destroy(&theirs);
}

TEST(Builder, RefusesUseOutOfTurn) {
    bson::BSONObjBuilder outer;
    // While a nested builder is open, the outer one can neither append nor finish. The nested one
    // can close with done(), but cannot hand out a document of its own. After done() or a
    // successful obj(), that builder accepts nothing more.
    auto inner = outer.subobjStart("inner");
    EXPECT_EQ(codeOf([&] { outer.append("late", 1); }), Error::kBuilderClosed);
    EXPECT_EQ(codeOf([&] { outer.obj(); }), Error::kBuilderClosed);
    EXPECT_EQ(codeOf([&] { inner.obj(); }), Error::kBuilderClosed);
    inner.done();
    EXPECT_EQ(codeOf([&] { inner.append("late", 1); }), Error::kBuilderClosed);
    EXPECT_SAME_BYTES(outer.obj(), json("{'inner': {}}"));
    EXPECT_EQ(codeOf([&] { outer.obj(); }), Error::kBuilderClosed);
}

TEST(Builder, FillsItsBufferToTheLastByteAndNoFurther) {
    // 4 bytes of document length, 1 of type, 2 for the name and its zero, 4 of text length, 1 zero
    // after the text and 1 to end the document.
    constexpr std::size_t kFraming = 13;  // Of a document with one text under a one-letter name.
    // One character too many: 134,217,716 plus 13 of framing is 134,217,729, a byte over the
    // limit.
    const std::string text(134'217'728 - kFraming + 1, 'x');
    bson::BSONObjBuilder builder;
    EXPECT_EQ(codeOf([&] { builder.append("s", text); }), 13548);
    EXPECT_EQ(messageOf([&] { builder.append("s", text); }), "BufBuilder grow() > 64MB");
    // Without its first character the text fits exactly. This also shows that the two refused
    // appends left nothing in the buffer, since a single leftover byte would go over the limit.
    EXPECT_EQ(builder.append("s", std::string_view(text).substr(1)).obj().objsize(), 134'217'728);
}

#if defined(__linux__) && !defined(QX_SANITIZED)  // A sanitizer needs more address space than any limit leaves.
TEST(BuilderDeathTest, ReportsAFailedAllocation) {
    const auto allocateUnderLimit = [] {
        // The process already takes up address space, so a buffer as large as the whole limit
        // cannot fit beneath it.
        const rlimit limit{bson::kMaxBufferSize, bson::kMaxBufferSize};
        setrlimit(RLIMIT_AS, &limit);
        const auto allocate = [] { bson::StringBuilder builder(bson::kMaxBufferSize); };
        std::fprintf(stderr, "%d %s", codeOf(allocate), messageOf(allocate).c_str());
        std::_Exit(0);
    };
    // The limit is set in the child process that EXPECT_EXIT starts, so the other tests keep their
    // memory.
    EXPECT_EXIT(allocateUnderLimit(), testing::ExitedWithCode(0), "^10000 out of memory BufBuilder$");
}
#endif

TEST(StringBuilder, FormatsAsPrintfDoes) {
    bson::StringBuilder out(0);
    out << LLONG_MIN << ' ' << -5 << ' ' << true;
    // Numbers get six significant digits, as with %g. 999999.5 rounds up to seven places before
    // the point and turns into 1e+06, while 100000 still fits. 0.0001 is the last power of ten
    // written out before exponents begin.
    for (const double number : {0.0, -1.5, 100000.0, 999999.5, 0.0001, 0.00001234, -DBL_MAX}) out << ' ' << number;
    EXPECT_EQ(out.str(), "-9223372036854775808 -5 1 0 -1.5 100000 1e+06 0.0001 1.234e-05 -1.79769e+308");
}

TEST(Document, RefusesDamage) {
    // Apart from the first three cases, the stated length matches the bytes, so that the fault
    // named is the one met. "text past the end" claims 255 bytes of text within 14 bytes of
    // document. Some literals are split because in "\x0aa" the letter would be read as part of the
    // number. In the last case the number's fourth byte is the zero that ends the outer document.
    const std::pair<const char*, std::string> cases[] = {
        {"no bytes", ""},
        {"too short", "\4\0\0\0"s},
        {"longer than it says", "\5\0\0\0\0\0"s},
        {"no terminator", "\5\0\0\0\1"s},
        {"early terminator",
         "\x0b\0\0\0\x0a"
         "a\0\0b\0\0"s},
        {"unknown type",
         "\x08\0\0\0\x42"
         "a\0\0"s},
        {"name runs into the terminator",
         "\7\0\0\0\x0a"
         "a\0"s},
        {"number cut short",
         "\x0b\0\0\0\x10"
         "a\0\1\0\0\0"s},
        {"text of length zero", "\x0d\0\0\0\2a\0\0\0\0\0\0\0"s},
        {"text past the end", "\x0e\0\0\0\2a\0\xff\0\0\0x\0\0"s},
        {"nested document unterminated", "\x0d\0\0\0\3a\0\5\0\0\0\1\0"s},
        // JavaScript code with a scope: its length, the code, then the scope.
        {"code unterminated",
         "\x17\0\0\0\x0f"
         "c\0\x0f\0\0\0\2\0\0\0xy\5\0\0\0\0\0"s},
        {"scope unterminated",
         "\x17\0\0\0\x0f"
         "c\0\x0f\0\0\0\2\0\0\0x\0\5\0\0\0\1\0"s},
        {"number runs past the scope",
         "\x1c\0\0\0\x0f"
         "c\0\x14\0\0\0\2\0\0\0x\0\x0a\0\0\0\x10z\0\1\0\0\0"s},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(codeOf([&] { fromBytes(each.second).validate(); }), Error::kDamaged) << each.first;
    }
}

TEST(Document, WalksTheScopeOfCodeAsANestedDocument) {
    // {c: code "x" with the scope {a: {}}}: three levels.
    const bson::BSONObj code = fromBytes(
        "\x1f\0\0\0\x0f"
        "c\0\x17\0\0\0\2\0\0\0x\0\x0d\0\0\0\3a\0\5\0\0\0\0\0\0"s);
    // The document itself is level 1, the scope level 2 and the empty document inside it level 3.
    // A limit of 3 therefore just suffices.
    EXPECT_NO_THROW(code.validate(3));
    EXPECT_EQ(codeOf([&] { code.validate(2); }), Error::kTooDeep);
}

TEST(Document, HasASizeLimit) {
    const auto framed = [](std::int32_t size) {
        std::string bytes(static_cast<std::size_t>(size), '\0');
        // The length goes in as the host lays it out, which is right where the low byte comes
        // first, as BSON wants it.
        std::memcpy(bytes.data(), &size, sizeof size);
        return bytes;
    };
    // Accepted although the body is all zeros, so fromBytes goes by the framing and leaves the
    // elements to validate(). The limit is 131,072 bytes above the 134,217,728 that the builder
    // can fill.
    EXPECT_EQ(fromBytes(framed(134'348'800)).objsize(), 134'348'800);
    EXPECT_EQ(codeOf([&] { fromBytes(framed(134'348'801)); }), Error::kDamaged);
}

TEST(Document, GivesAValueOnlyAsItsOwnType) {
    const bson::BSONObj document = json("{'a': 1}");
    // Looking up an absent name does not throw but gives an element for which eoo() is true. The
    // error comes only when a value is asked of it.
    EXPECT_TRUE(document["b"].eoo());
    EXPECT_EQ(codeOf([&] { document["b"].Int(); }), Error::kWrongType);
    EXPECT_EQ(codeOf([&] { document["a"].String(); }), Error::kWrongType);
    EXPECT_EQ(codeOf([&] { document["a"].Obj(); }), Error::kWrongType);
}

TEST(Document, ComparesElementByElement) {
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"{'a': [1, {'b': 2.0}]}", "{'a': [1.0, {'b': {'$numberLong': '2'}}]}", true},
        {"{'a': {'$numberDouble': 'NaN'}}", "{'a': {'$numberDouble': 'NaN'}}", true},
        {"{'a': 9007199254740993}", "{'a': 9007199254740992.0}", false},
        {"{'a': 1.5}", "{'a': 1}", false},
        {"{'a': 1, 'b': 1}", "{'b': 1, 'a': 1}", false},
        {"{'a': 1}", "{'a': 1, '': 1}", false},
        {"{'a': {}}", "{'a': []}", false},
        {"{'a': 'x'}", "{'a': 'y'}", false},
    };
    for (const auto& [a, b, equal] : cases) {
        EXPECT_EQ(json(a) == json(b), equal) << a;
        // Asked the other way round as well, since the two sides often differ in type or length.
        EXPECT_EQ(json(b) == json(a), equal) << b;
    }
}

}  // namespace
}  // namespace qxservice::test
