#pragma once

#include <qxservice/platform/read_budget.h>

#include <cstddef>

#include "platform/thread_state.h"

namespace qxservice {

/// Holds the budget of a read on this thread while it lives, or joins the one that is open already.
class ReadScope {
public:
    /// Throws ReadBudgetExceeded if the document alone is more than a record can write.
    explicit ReadScope(std::size_t documentSize) : budget_(ThreadState::current().read) {
        if (!budget_.open) open(documentSize);
    }
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;
    ~ReadScope() {
        if (opened_) budget_.open = false;
    }

private:
    void open(std::size_t documentSize);

    ReadBudget& budget_;
    bool opened_ = false;
};

}  // namespace qxservice
