#pragma once

// A few small record types that between them have every shape of field. They are declared as a host would declare
// its own: outside the library and its namespace.

#include <qxservice/baserecords.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace toy {

using qxservice::IData;
using qxservice::IDataPtr;

enum EColour : int {};

class Leaf : public IData {
public:
    int id = 1;
    std::string note;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_KEYED_RECORD(Leaf, 801, id)
};

using LeafPtr = boost::shared_ptr<Leaf>;

class Twig : public Leaf {
public:
    int length = 2;

    QX_RECORD(Twig, 802)
};

class Branch : public Twig {
    QX_RECORD(Branch, 803)
};

class Values : public IData {
public:
    bool flag = false;
    int count = qxservice::kUnsetInt;
    long long big = qxservice::kUnsetLongLong;
    double price = 0.5;
    std::string text = "start";
    EColour colour{'0'};
    LeafPtr owner;
    bson::BSONObj extra;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_KEYED_RECORD(Values, 804, flag, big, text, colour, owner)
};

class Holder : public IData {
public:
    Leaf leaf;
    LeafPtr pointer;
    std::vector<int> numbers;
    std::vector<double> prices;
    std::vector<std::string> texts;
    std::vector<Leaf> leaves;
    std::vector<LeafPtr> pointers;
    std::vector<IDataPtr> anything;
    std::vector<std::pair<int, int>> ranges;
    std::vector<utils::QXErrorPtr> errors;
    std::vector<qxservice::CInstrumentDetailPtr> instruments;
    std::pair<int, int> range{1, 2};
    std::set<std::string> names;
    std::map<int, int> totals;
    std::map<std::string, std::vector<int>> groups;
    std::map<int, LeafPtr> byId;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_RECORD(Holder, 805)
};

/// Nests without end, through its key and its log text too.
class Link : public IData {
public:
    boost::shared_ptr<Link> next;
    Leaf leaf;

    bson::StringBuilder& toLogStream(bson::StringBuilder& out) const override;

    QX_KEYED_RECORD(Link, 806, next)
};

class NeverRegistered : public IData {
public:
    int id = 0;

    QX_RECORD(NeverRegistered, 807)
};

}  // namespace toy
