#pragma once

#include <cstddef>

namespace qxservice {

/// The form in which a read's records name their fields. They are written back in one form, so a record of the other
/// form may grow.
enum class ReadForm : unsigned char { kUndecided, kNamed, kCompact };

/// What is left of the budget of a read.
struct ReadBudget {
    bool open = false;
    ReadForm form = ReadForm::kUndecided;
    std::size_t writtenLeft = 0;
    std::size_t memoryLeft = 0;
    std::size_t memoryLimit = 0;

    /// Whether a record of that form writes back as it was read. The read's first record that names a field sets the
    /// form.
    bool isReadForm(ReadForm recordForm) {
        if (form == ReadForm::kUndecided) form = recordForm;
        return recordForm == ReadForm::kUndecided || form == recordForm;
    }
};

/// What one thread has under way. It is one object, since finding a thread's own object takes a call.
struct ThreadState {
    int depth = 0;  ///< Levels of records being read, written, compared or keyed.
    ReadBudget read;

    /// Out of line, so that a caller keeps what it returns: the compiler would rather find a thread-local object
    /// again, with a call each time, than hold its address.
    static ThreadState& current();
};

}  // namespace qxservice
