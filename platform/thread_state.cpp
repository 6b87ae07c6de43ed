#include "platform/thread_state.h"

namespace qxservice {
namespace {

constinit thread_local ThreadState threadState;

}  // namespace

ThreadState& ThreadState::current() { return threadState; }

}  // namespace qxservice
