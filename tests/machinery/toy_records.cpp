/*
 * Gives each toy record its numbered field list and, for some, the fields its log text shows, then
 * runs the tests. The schema decides what can be read from a document, while toLogStream picks
 * fields by hand, so a field can be read and still be absent from the log. main registers the
 * types before the tests start, because the tests ask for records by type number.
 */
#include "machinery/toy_records.h"

#include <qxservice/framework/log_text.h>
#include <qxservice/framework/registration.h>

#include <gtest/gtest.h>

namespace toy {

QX_SCHEMA(Leaf) {
    QX_FIELD(1, id);
    QX_FIELD(2, note);
}

bson::StringBuilder& Leaf::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(id);
    return out;
}

QX_SCHEMA(Twig) { QX_FIELD(1, length); }

// Adds no field of its own; id still reaches it from Leaf, and length from Twig.
QX_SCHEMA(Branch) {}

QX_SCHEMA(Values) {
    schema.defaultMask(0x10);
    QX_FIELD(1, flag).flags(0x8);
    QX_FIELD(2, count).labels({"a", "b"}).mask(0).tagA(2).tagB(3).tagC(4).constantMap({{4, {}}, {5, {{1, 2}, {3}}}});
    QX_FIELD(3, big);
    QX_FIELD(4, price);
    QX_FIELD(5, text);
    QX_FIELD(6, colour);
    // Numbers 7 and 8 are left free, so a field's number is not its position in the list.
    QX_FIELD(9, owner);
    QX_FIELD(10, extra);
}

bson::StringBuilder& Values::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(flag);
    QX_LOG(big);
    // Logged as px, where QX_LOG would have used the member's name.
    qxservice::logField(out, "px", price);
    QX_LOG(text);
    QX_LOG(colour);
    return out;
}

QX_SCHEMA(Holder) {
    QX_FIELD(1, leaf);
    QX_FIELD(2, pointer);
    QX_FIELD(3, numbers);
    QX_FIELD(4, prices);
    QX_FIELD(5, texts);
    QX_FIELD(6, leaves);
    QX_FIELD(7, pointers);
    QX_FIELD(8, anything);
    QX_FIELD(9, ranges);
    QX_FIELD(10, errors);
    QX_FIELD(11, instruments);
    QX_FIELD(12, range);
    QX_FIELD(13, names);
    QX_FIELD(14, totals);
    QX_FIELD(15, groups);
    QX_FIELD(16, byId);
}

bson::StringBuilder& Holder::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(leaf);
    QX_LOG(pointer);
    QX_LOG(texts);
    QX_LOG(leaves);
    QX_LOG(pointers);
    QX_LOG(totals);
    QX_LOG(byId);
    return out;
}

QX_SCHEMA(Link) {
    QX_FIELD(1, next);
    QX_FIELD(2, leaf);
}

bson::StringBuilder& Link::toLogStream(bson::StringBuilder& out) const {
    // Logging a link also logs the link it points to, so the text nests as deep as the chain; leaf
    // is left out.
    QX_LOG(next);
    return out;
}

QX_SCHEMA(NeverRegistered) { QX_FIELD(1, id); }

}  // namespace toy

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qxservice::regist_BaseRecords();
    qxservice::regist_<toy::Leaf>();
    qxservice::regist_<toy::Twig>();
    qxservice::regist_<toy::Branch>();
    qxservice::regist_<toy::Values>();
    qxservice::regist_<toy::Holder>();
    qxservice::regist_<toy::Link>();
    return RUN_ALL_TESTS();
}
