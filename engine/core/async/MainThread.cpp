/*
 * Collects callbacks under a mutex and runs them in batches.
 */
#include "engine/core/async/MainThread.h"

#include <mutex>
#include <vector>

#include <unistd.h>

inline namespace engine {
namespace {

std::mutex mutex;
std::vector<Callback<>> posted;

} // namespace

bool MainThread::IsCurrent() {
    // On Linux the main thread's id equals the process id.
    return gettid() == getpid();
}

void MainThread::Post(Callback<> callback) {
    const std::lock_guard lock(mutex);
    posted.push_back(std::move(callback));
}

void MainThread::RunPosted() {
    std::vector<Callback<>> due;
    {
        const std::lock_guard lock(mutex);
        due.swap(posted);
    }
    // The lock is released by now, so a callback may post again; that one waits for the next call.
    for (const Callback<>& callback : due) callback();
}

} // namespace engine
