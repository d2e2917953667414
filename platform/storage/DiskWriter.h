// The thread that writes the data folder's files, so that a frame never waits for the disk.
//
// Jobs run one at a time in the order queued: after a kill at any instant the folder holds what some first few of them
// left, each of those whole as its own write promises. A job's result comes back to the main thread, with the next
// frame or at the next Wait, in the same order.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace platform::DiskWriter {

// How a job went. A lone file is Written or Failed; a group may be written in Part, its journal left to finish it.
enum class Outcome { Failed, Part, Written };

struct Job {
    // Every file that the job may create, replace or remove.
    std::vector<std::filesystem::path> files;
    // Runs on the writer thread.
    std::function<Outcome()> write;
    // Runs on the main thread once the write has ended.
    std::function<void(Outcome)> done = {};
    // The write of a single file, which a later write of the same file may take the place of while it waits.
    bool isLone = false;
    // The write of a group of files, each whole as it stood when queued, which a later group that names each of them
    // may take the place of while it waits: that one's are newer.
    bool isGroup = false;
};

// From the main thread. A lone file's job that waits last in the queue, for the same file, is replaced by this one, and
// so is a group's by a group that names each of its files; both results hear how the new write went. So saves made
// faster than the disk takes them wait as one write, not as a queue that grows. One further forward is not replaced:
// the new bytes would land before the jobs queued after it, in a state of the folder that the saves in their order
// never make.
void Queue(Job job);

// From the main thread. Runs `then` on the main thread once every job queued before has ended, however each went, in
// its turn among their results. The world outside (a store, a server) hears of a change through it, once the saves
// that the change made are on the disk: a kill never leaves the world outside ahead of the folder.
void AfterWrites(std::function<void()> then);

// Returns once every job queued before has ended; at once inside a job, where they have.
void Drain();
// Returns once every job queued before that names `file` has ended: what a read of that file alone waits for.
void Drain(const std::filesystem::path& file);
// Drains, then runs the results that have come back. From the main thread.
void Wait();
// Whether a job waits or runs.
bool IsBusy();

// Drains and ends the thread; a later Queue starts another. The first Queue has it run at exit too. The results that
// came back wait for the next Wait.
void Stop();

// For tests: runs on the writer thread before each job. Set it while nothing is queued.
inline std::function<void()> beforeJob;
// For the test driver: told true as a job is queued and false once the last one queued has ended, with the writer's
// lock held, so that the two come in the order they happened. It may only store.
inline std::function<void(bool isBusy)> onBusy;

} // namespace platform::DiskWriter
