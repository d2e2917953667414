// The stage timer as numbers. It ticks every 0.1 s of game time while the stage is played, and each tick takes off
// exactly 0.1 s (in float), so a slow frame lengthens the stage rather than eating it. When every hole is covered a
// wait begins, then a dead-time countdown that loses the stage at 0; freeing a hole stops both.
#pragma once

#include <string>

namespace HZ {

inline constexpr float kCustomUpdateTime = 0.1f;
// What a continue after a time-out grants.
inline constexpr int kContinueTotalTime = 60;

struct TickResult {
    bool lossTemp = false;
    bool deadTimeStarted = false;
    bool deadTimeStopped = false;
    bool timeAlmostUp = false;
};

// Which road a continue takes.
enum class ContinueRoad { DeadTime, TimeOut };

struct StageClock {
    // A fresh stage of `time` seconds.
    void Reset(int time, float deadTime);

    // One tick. `held`: frozen, paused or cheat-held; `allCovered`: no free usable hole; `clock`: the game clock.
    TickResult Tick(bool held, bool allCovered, float clock, float deadTime, float deadTimeCd);
    // Resumes after a temporary loss. A loss by time-out always takes the time-out road, even when the dead-time
    // countdown was running; a dead-time continue counts its seconds from the continue.
    ContinueRoad Continue(float deadTime);
    // Whole seconds used since the stage (or the continue) began: totalTime less the time left rounded up.
    int SecondsUsed() const;
    // In dead time, the smaller of the two remainders.
    float DisplayTimeRemain() const;

    int totalTime = 0;
    float timeRemain = 0;
    float deadTimeRemain = 0;
    float beginDeadTime = 0;
    bool isInDeadTimeCd = false;
    bool isInDeadTime = false;
    bool isTimeAlmostUp = false;
};

// "01:05" for 65 s; the time is rounded up to a whole second first.
std::string TimerText(float seconds);
// The timer turns red from deadTime seconds left on.
bool IsHurryTime(float seconds, float deadTime);

} // namespace HZ
