// What the app tells of itself after every frame, in memory that the driver reads while the app plays, and after it
// has been killed.
#pragma once

#include <atomic>
#include <cstdint>

struct Heartbeat {
    std::atomic<int64_t> frames = 0;
    std::atomic<int64_t> utcMilliseconds = 0;
    // NaN until the boot has ended.
    std::atomic<double> heldCash = 0;
};
