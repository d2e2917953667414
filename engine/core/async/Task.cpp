/*
 * Starts a task's coroutine on a strand and settles its shared state when the frame is destroyed.
 * That is when continuations run and awaiting strands resume.
 */
#include "engine/core/async/Task.h"

#include <utility>

inline namespace engine {
namespace detail {

TaskState::~TaskState() {
    if (error && !observed) Strand::Report(owner, error);
}

void TaskState::Finish(std::exception_ptr failure) {
    done = true;
    error = std::move(failure);
    for (const auto& continuation : std::exchange(continuations, {})) continuation();
}

void TaskState::WhenDone(std::function<void()> continuation) {
    if (done) {
        continuation();
    } else {
        continuations.push_back(std::move(continuation));
    }
}

void TaskState::ResumeWhenDone(Strand& strand, std::coroutine_handle<> point) {
    strand.SuspendAt(point);
    continuations.emplace_back([waiter = strand.shared_from_this()] { waiter->Resume(); });
}

void TaskState::ThrowIfFailed() {
    // Set even without an error: asking counts as having looked, so the destructor does not log.
    observed = true;
    if (error) std::rethrow_exception(error);
}

TaskPromiseBase::~TaskPromiseBase() {
    // A frame dropped before its final suspend, for instance because the owner died, ends as
    // Cancelled.
    state->Finish(finished ? error : std::make_exception_ptr(Cancelled{}));
}

// Also reached after unhandled_exception, so a failed coroutine counts as finished and keeps its
// own error. Suspending here leaves the frame for the strand to destroy.
std::suspend_always TaskPromiseBase::final_suspend() noexcept {
    finished = true;
    return {};
}

void TaskPromiseBase::unhandled_exception() {
    error = std::current_exception();
}

void TaskPromiseBase::Run(std::coroutine_handle<> self) {
    strand = Strand::Make(state->owner, self).get();
    // If the coroutine ends without waiting, this promise is gone when Resume returns, so nothing
    // may follow.
    strand->Resume();
}

} // namespace detail

Task<> CompletedTask() {
    co_return;
}

Task<> AsTask(Wait wait) {
    co_await wait;
}

} // namespace engine
