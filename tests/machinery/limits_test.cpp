#include <boost/make_shared.hpp>

#include "machinery/toy_records.h"
#include "support/expectations.h"
#include "support/registry.h"

namespace qxservice::test {
namespace {

using namespace toy;

/// {name: {name: ... {}}} with that many levels, the outermost included.
bson::BSONObj nestedDocument(const std::string& name, std::size_t levels) {
    const std::string elementHead = '\3' + name + '\0';
    std::string bytes;
    for (std::size_t below = levels; below-- > 0;) {
        const auto size = static_cast<std::int32_t>(5 + below * (5 + elementHead.size()));
        bytes.append(reinterpret_cast<const char*>(&size), sizeof size);
        if (below > 0) bytes += elementHead;
    }
    bytes.append(levels, '\0');
    return bson::BSONObj::fromBytes(bytes.data(), bytes.size());
}

/// Records nest one level deeper than there are links, since the last link has its leaf.
boost::shared_ptr<Link> chain(int links) {
    const auto first = boost::make_shared<Link>();
    if (links > 1) first->next = chain(links - 1);
    return first;
}

template <class T>
T roundTrip(const T& record) {
    T received;
    received.bsonValueFromObj(record.toBsonWithBson());
    return received;
}

TEST(Nesting, GoesToAHundredLevels) {
    const auto deepest = chain(99);
    EXPECT_EQ(roundTrip(*deepest), *deepest);
    EXPECT_NO_THROW(deepest->toCompactBson());

    const auto tooDeep = chain(100);
    EXPECT_THROW(tooDeep->toBsonWithBson(), std::length_error);
    EXPECT_THROW(tooDeep->toCompactBson(), std::length_error);
    EXPECT_THROW(tooDeep->isEqual(chain(100).get()), std::length_error);
}

TEST(Nesting, RefusesToReadWhatCouldNotBeWritten) {
    const CountWatch counts;
    // With 100 links the document itself is within the limit, but the leaf that it leaves out is not.
    for (const std::size_t links : {100U, 101U, 60'000U}) {
        EXPECT_THROW(Link().bsonValueFromObj(nestedDocument("next", links)), std::length_error) << links;
    }
    EXPECT_NO_THROW(Link().bsonValueFromObj(nestedDocument("next", 99)));
    EXPECT_EQ(counts.changes(), Counts());
}

TEST(Nesting, EndsACycleOfPointers) {
    const auto ring = chain(1);
    ring->next = ring;
    EXPECT_THROW(ring->toBsonWithBson(), std::length_error);
    EXPECT_THROW(ring->isEqual(chain(2).get()), std::length_error);
    EXPECT_THROW(keyText(*ring), std::length_error);
    EXPECT_THROW(ring->getHashKey(0), std::length_error);
    EXPECT_THROW(ring->toLog(), std::length_error);
    ring->next.reset();
}

TEST(Nesting, IsLimitedInsideDocumentFieldsToo) {
    Values values;
    values.extra = nestedDocument("a", 100);
    EXPECT_EQ(roundTrip(values), values);
    for (const std::size_t levels : {101U, 60'000U}) {
        values.extra = nestedDocument("a", levels);
        EXPECT_THROW(roundTrip(values), bson::Error) << levels;
        EXPECT_THROW(values.isEqual(&values), bson::Error) << levels;
    }
}

TEST(Size, OfARecordIsLimitedOnlyByTheBuffer) {
    const std::string mebibyte(1 << 20, 'x');
    Holder holder;
    holder.texts.assign(100, mebibyte);
    EXPECT_TRUE(roundTrip(holder).texts == holder.texts);

    holder.texts.resize(130, mebibyte);
    EXPECT_EQ(messageOf<bson::Error>([&] { holder.toBsonWithBson(); }), "BufBuilder grow() > 64MB");
}

TEST(Size, OfAMapIsNoObstacleToReadingItBack) {
    Holder holder;
    for (int key = 0; key < 500'001; ++key) holder.totals.emplace_hint(holder.totals.end(), key, -key);
    EXPECT_TRUE(roundTrip(holder).totals == holder.totals);
}

}  // namespace
}  // namespace qxservice::test
