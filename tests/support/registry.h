#pragma once

#include <map>

namespace qxservice::test {

void registerAllModules();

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
