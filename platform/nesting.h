#pragma once

#include <qxservice/platform/data.h>

#include <stdexcept>
#include <string>

namespace qxservice {

/// Holds one level of record nesting on this thread while it lives, and refuses to be the one past kMaxNesting.
class NestingLevel {
public:
    NestingLevel() {
        if (depth_ == kMaxNesting) throwTooDeep();
        ++depth_;
    }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;
    ~NestingLevel() { --depth_; }

    static int depth() { return depth_; }

private:
    [[noreturn]] static void throwTooDeep() {
        throw std::length_error("records are nested more than " + std::to_string(kMaxNesting) + " levels deep");
    }

    static inline constinit thread_local int depth_ = 0;
};

}  // namespace qxservice
