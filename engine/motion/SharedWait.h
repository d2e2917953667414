// A wait of a fixed length that any number of routines may keep and await, each time anew.
#pragma once

#include "engine/core/async/Waits.h"

inline namespace engine {

// Unlike `Seconds`, whose clock starts when it is made, this one's clock starts at each await, so one object serves
// every routine that waits this long, now or later. It measures scaled game time.
class SharedWait {
public:
    explicit SharedWait(float seconds) : seconds(seconds) {}

    float Length() const { return seconds; }
    Wait operator co_await() const { return Seconds(seconds); }

private:
    float seconds;
};

} // namespace engine
