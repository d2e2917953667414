/*
 * Collects work from several threads in one locked queue and empties it on the main thread with a
 * single posted drain.
 */
#include "framework/core/timing/MainThreadDispatcher.h"

#include <deque>
#include <mutex>

#include "engine/core/async/MainThread.h"

namespace zelto::MainThreadDispatcher {
namespace {

std::mutex mutex;
std::deque<Callback<>> executionQueue;
// Guarded by the mutex. It stays true from the first Enqueue until a drain finds the queue empty,
// so further work posts no second drain.
bool drainIsDue = false;

std::optional<Callback<>> TakeNext() {
    const std::lock_guard lock(mutex);
    // Shares the lock with the emptiness test; otherwise work added in between could be left
    // without a drain.
    drainIsDue = !executionQueue.empty();
    if (!drainIsDue) return std::nullopt;
    Callback<> next = std::move(executionQueue.front());
    executionQueue.pop_front();
    return next;
}

// The lock is released before each callback runs, so a callback may call Enqueue itself.
void Drain() {
    while (const std::optional<Callback<>> next = TakeNext()) (*next)();
}

Task<> RunToEnd(Routine routine) {
    co_await routine;
}

} // namespace

void Enqueue(Callback<> callback) {
    const std::lock_guard lock(mutex);
    executionQueue.push_back(std::move(callback));
    if (!std::exchange(drainIsDue, true)) MainThread::Post({App, Drain});
}

void Enqueue(Routine routine) {
    Enqueue({App, [held = std::make_shared<Routine>(std::move(routine))] { RunToEnd(std::move(*held)); }});
}

Task<> EnqueueAsync(std::function<void()> work) {
    const CompletionSource<> outcome;
    Enqueue({App, [outcome, work = std::move(work)] {
                 try {
                     work();
                     outcome.Complete();
                 } catch (...) {
                     outcome.Fail(std::current_exception());
                 }
             }});
    return outcome.GetTask();
}

} // namespace zelto::MainThreadDispatcher
