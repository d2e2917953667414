/*
 * Counts a stage down tick by tick and reports each change as flags, leaving the reaction to the
 * caller. Reset starts a stage, Tick moves two countdowns, the stage's and the dead time's, and
 * Continue sets them going again after a loss. The remaining times and the dead-time flags carry
 * the state between calls, and the text helpers round up as SecondsUsed does.
 */
#include "games/screwpuzzle/rules/StageTimer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace HZ {

void StageClock::Reset(int time, float deadTime) {
    totalTime = time;
    timeRemain = static_cast<float>(time);
    deadTimeRemain = deadTime;
    beginDeadTime = 0;
    isInDeadTimeCd = isInDeadTime = isTimeAlmostUp = false;
}

TickResult StageClock::Tick(bool held, bool allCovered, float clock, float deadTime, float deadTimeCd) {
    TickResult result;
    if (held) return result;
    timeRemain -= kCustomUpdateTime;
    // Comes before the hole checks, so when both countdowns end on the same tick the loss is a
    // time-out and Continue finds timeRemain at or below 0.
    if (timeRemain <= 0) {
        result.lossTemp = true;
        return result;
    }
    if (!allCovered) {
        // Read before the flags are cleared. A stop is reported only if the countdown had started,
        // not for the wait alone.
        result.deadTimeStopped = isInDeadTime;
        isInDeadTimeCd = isInDeadTime = false;
        deadTimeRemain = deadTime;
        if (!isTimeAlmostUp && timeRemain <= deadTime) {
            isTimeAlmostUp = true;
            result.timeAlmostUp = true;
        }
        return result;
    }
    if (!isInDeadTimeCd) {
        isInDeadTimeCd = true;
        // With clock 20 and deadTimeCd 3 the countdown starts on the first covered tick at 23 or
        // later, and deadTimeRemain first drops on the tick after that.
        beginDeadTime = clock + deadTimeCd;
        return result;
    }
    if (!isInDeadTime) {
        if (clock >= beginDeadTime) {
            isInDeadTime = true;
            result.deadTimeStarted = true;
        }
        return result;
    }
    deadTimeRemain -= kCustomUpdateTime;
    if (deadTimeRemain <= 0) result.lossTemp = true;
    return result;
}

ContinueRoad StageClock::Continue(float deadTime) {
    const bool wasDeadTime = isInDeadTime;
    isInDeadTimeCd = isInDeadTime = false;
    deadTimeRemain = deadTime;
    if (wasDeadTime && timeRemain > 0) {
        // The time used before the loss was counted at its end: measured from the stage's start again, the next end
        // would count it twice.
        totalTime = static_cast<int>(std::ceil(timeRemain));
        return ContinueRoad::DeadTime;
    }
    isTimeAlmostUp = false;
    totalTime = kContinueTotalTime;
    timeRemain = static_cast<float>(kContinueTotalTime);
    return ContinueRoad::TimeOut;
}

int StageClock::SecondsUsed() const {
    // With totalTime 60 and 48.3 s left this is 60 - 49 = 11.
    return totalTime - static_cast<int>(std::ceil(timeRemain));
}

float StageClock::DisplayTimeRemain() const {
    return isInDeadTime ? std::min(deadTimeRemain, timeRemain) : timeRemain;
}

std::string TimerText(float seconds) {
    const int s = std::max(0, static_cast<int>(std::ceil(seconds)));
    return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

bool IsHurryTime(float seconds, float deadTime) {
    return std::ceil(seconds) <= deadTime;
}

} // namespace HZ
