#pragma once

#include <qxservice/platform/data.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/thread_state.h"

namespace qxservice {

/// Holds one level of record nesting on this thread while it lives, and refuses to be the one past kMaxNesting.
class NestingLevel {
public:
    NestingLevel() : state_(ThreadState::current()) {
        if (state_.depth == kMaxNesting) throwTooDeep();
        ++state_.depth;
    }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;
    ~NestingLevel() { --state_.depth; }

    static int depth() { return ThreadState::current().depth; }

    /// The thread's state, without looking it up again.
    ThreadState& state() const { return state_; }

    [[noreturn]] static void throwTooDeep() {
        throw std::length_error("records are nested more than " + std::to_string(kMaxNesting) + " levels deep");
    }

    /// Sets the levels under way aside while it lives, for work that nests apart from them.
    class Apart {
    public:
        Apart() : saved_(std::exchange(ThreadState::current().depth, 0)) {}
        Apart(const Apart&) = delete;
        Apart& operator=(const Apart&) = delete;
        ~Apart() { ThreadState::current().depth = saved_; }

    private:
        int saved_;
    };

private:
    ThreadState& state_;
};

}  // namespace qxservice
