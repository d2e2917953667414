#include "platform/storage/DiskWriter.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <openssl/crypto.h>
#include <pthread.h>

#include "engine/core/Log.h"
#include "engine/core/async/MainThread.h"
#include "platform/storage/Crypto.h"

namespace platform {
namespace {

using Result = std::pair<std::function<void(DiskWriter::Outcome)>, DiskWriter::Outcome>;

// All guarded by `mutex`, but the thread, which only the main thread starts and joins.
std::mutex mutex;
std::condition_variable changed;
std::deque<DiskWriter::Job> waiting;
bool isWriting = false;
// The files of the job being written.
std::vector<std::filesystem::path> writing;
bool isStopping = false;
std::vector<Result> results;
std::thread* thread = nullptr;
// A job's own reads and writes find the jobs before it ended. Told by the thread's id and not by a thread-local flag:
// the linker lays a lone one-byte thread-local out where the loader cannot make the relocated data read-only, and a
// program so linked doesn't start.
std::atomic<std::thread::id> writerThread;

bool OnWriterThread() {
    return std::this_thread::get_id() == writerThread.load();
}

std::function<void(DiskWriter::Outcome)> Both(std::function<void(DiskWriter::Outcome)> first,
                                              std::function<void(DiskWriter::Outcome)> then) {
    if (!first || !then) return first ? first : then;
    return [first = std::move(first), then = std::move(then)](DiskWriter::Outcome outcome) {
        first(outcome);
        then(outcome);
    };
}

void RunResults() {
    std::vector<Result> due;
    {
        const std::lock_guard lock(mutex);
        due.swap(results);
    }
    for (const auto& [done, outcome] : due) done(outcome);
}

void Write() {
    writerThread = std::this_thread::get_id();
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [] { return isStopping || !waiting.empty(); });
        if (waiting.empty()) return;
        DiskWriter::Job job = std::move(waiting.front());
        waiting.pop_front();
        isWriting = true;
        writing = job.files;
        lock.unlock();

        if (DiskWriter::beforeJob) DiskWriter::beforeJob();
        DiskWriter::Outcome outcome = DiskWriter::Outcome::Failed;
        try {
            outcome = job.write();
        } catch (const std::exception& error) {
            Log::Error("Saving failed: {}", error.what());
        }
        lock.lock();
        if (job.done) {
            results.emplace_back(std::move(job.done), outcome);
            // The frame that follows hears of it.
            MainThread::Post({App, RunResults});
        }
        isWriting = false;
        writing.clear();
        if (waiting.empty() && DiskWriter::onBusy) DiskWriter::onBusy(false);
        changed.notify_all();
    }
}

bool Names(const std::vector<std::filesystem::path>& files, const std::filesystem::path& file) {
    return std::ranges::find(files, file) != files.end();
}

// Whether the job may be written in the place of the one that waits last.
bool Replaces(const DiskWriter::Job& job, const DiskWriter::Job& last) {
    if (job.isLone && last.isLone) return job.files == last.files;
    return job.isGroup && last.isGroup && std::ranges::all_of(last.files, [&job](const std::filesystem::path& file) {
               return Names(job.files, file);
           });
}

// A child forked from this process has no writer thread, and finds nothing queued: each job is written once.
void BeforeFork() {
    DiskWriter::Drain();
    mutex.lock();
}

void AfterForkInParent() {
    mutex.unlock();
}

void AfterForkInChild() {
    // The parent's thread waited on these: the child starts them afresh, and its first Queue starts its own thread.
    new (&mutex) std::mutex;
    new (&changed) std::condition_variable;
    thread = nullptr;
    writerThread = std::thread::id();
    isWriting = false;
    writing.clear();
}

void Start() {
    static const bool isRegistered = [] {
        // The sealing's library tears itself down at exit too: started first, it goes after the writer. Its random
        // source would not start once the exit has begun.
        OPENSSL_init_crypto(0, nullptr);
        (void)Crypto::RandomBytes(1);
        // Runs before the main thread's queue and the log are torn down, which came before it.
        std::atexit(DiskWriter::Stop);
        pthread_atfork(BeforeFork, AfterForkInParent, AfterForkInChild);
        return true;
    }();
    (void)isRegistered;
    if (!thread) thread = new std::thread(Write);
}

} // namespace

void DiskWriter::Queue(Job job) {
    Start();
    const std::lock_guard lock(mutex);
    if (onBusy) onBusy(true);
    if (!waiting.empty() && Replaces(job, waiting.back())) {
        DiskWriter::Job& last = waiting.back();
        last.files = std::move(job.files);
        last.write = std::move(job.write);
        last.done = Both(std::move(last.done), std::move(job.done));
        return;
    }
    waiting.push_back(std::move(job));
    changed.notify_all();
}

void DiskWriter::AfterWrites(std::function<void()> then) {
    // It names no file, so that no read waits for it and no save takes its place.
    Queue({.write = [] { return Outcome::Written; }, .done = [then = std::move(then)](Outcome) { then(); }});
}

void DiskWriter::Drain() {
    if (OnWriterThread()) return;
    std::unique_lock lock(mutex);
    changed.wait(lock, [] { return waiting.empty() && !isWriting; });
}

void DiskWriter::Drain(const std::filesystem::path& file) {
    if (OnWriterThread()) return;
    std::unique_lock lock(mutex);
    changed.wait(lock, [&file] {
        return !Names(writing, file) &&
               std::ranges::none_of(waiting, [&file](const Job& job) { return Names(job.files, file); });
    });
}

void DiskWriter::Wait() {
    Drain();
    RunResults();
}

bool DiskWriter::IsBusy() {
    const std::lock_guard lock(mutex);
    return !waiting.empty() || isWriting;
}

void DiskWriter::Stop() {
    if (!thread) return;
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
        changed.notify_all();
    }
    thread->join();
    delete std::exchange(thread, nullptr);
    isStopping = false;
}

} // namespace platform
