#pragma once

#include <qxservice/platform/data.h>

#include <map>

namespace qxservice::test {

void registerAllModules();

/// A new record of a registered type, filled from the document.
IDataPtr filled(int typeId, const bson::BSONObj& document);

/// Numbers of records by type id.
using Counts = std::map<int, long long>;

/// Tells how the live counts of the registered types have moved since it was made.
class CountWatch {
public:
    CountWatch();

    /// Leaves out the types whose count has not moved.
    Counts changes() const;

private:
    Counts start_;
};

}  // namespace qxservice::test
