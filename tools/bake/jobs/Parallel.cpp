/*
 * Runs numbered jobs on a set of threads that draw from one shared counter, and gathers their
 * errors by index until all have finished.
 */
#include "tools/bake/jobs/Parallel.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/text/Strings.h"

namespace bake {

void InParallel(size_t count, const std::function<void(size_t)>& job) {
    std::vector<std::string> failures(count);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (const std::exception& error) {
                // Each index has its own slot, so threads write here without a lock.
                failures[index] = error.what();
            }
        }
    };

    // The core count may be reported as 0, hence at least 1.
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying a jthread joins it, so the failures are complete before they are read.
    workers.clear();

    std::erase(failures, "");
    // The variants of one broken picture all fail alike.
    failures.erase(std::unique(failures.begin(), failures.end()), failures.end());
    if (!failures.empty()) throw std::runtime_error(Join(failures, "\n"));
}

} // namespace bake
