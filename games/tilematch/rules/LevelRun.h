// What one level of the triple mode counts and shows while it runs: the tracking counters, the timer's text, and
// the gate that lets one level entry through at a time.
#pragma once

#include <string>

namespace Match3 {

// The counts that the level's end reports. All of them, the seconds of live play too, start again with each level.
struct LevelCounters {
    int continueNum = 0;
    int useItemNum = 0;
    int actionNum = 0;
    float playTime = 0;

    void Reset() { *this = {}; }
};

// The timer's text before play: the level's seconds to the nearest whole one, halves to even, as "mm:ss".
std::string LevelTimeText(float seconds);
int RoundHalfToEven(float value);

// One level entry at a time: a press while an entry waits for its loading screen, or for its first frame when it
// skips the loading screen, is dropped. Its flag outlives the scene, as the broker's does.
class LevelEntryGate {
public:
    // Whether this request may start an entry; it then stays pending until `Started`.
    bool Request() {
        if (pending) return false;
        pending = true;
        return true;
    }
    void Started() { pending = false; }
    bool Pending() const { return pending; }

private:
    bool pending = false;
};

} // namespace Match3
