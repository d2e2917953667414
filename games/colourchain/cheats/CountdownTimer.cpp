/*
 * Runs a countdown as a routine that ticks once a frame and reports through events. InitNewTimer
 * sets the time, StartTimer or ResumeTimer launches Count, and pausing or stopping ends that
 * routine; remainingTime outlives it, so a resume starts a new Count from the time left. isRunning
 * keeps a second routine from starting beside the first.
 */
#include "games/colourchain/cheats/CountdownTimer.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/core/async/Waits.h"
#include "engine/core/time/Time.h"
#include "engine/views/Popups.h"

namespace ZMR {

REGISTER_CLASS(CountdownTimer);

std::string TimeFormatted(float remaining) {
    // Drops fractions and treats negative time as zero: 59.9 gives 00:59. Minutes run past 59, so
    // 3725 gives 62:05.
    const int total = remaining > 0 ? static_cast<int>(remaining) : 0;
    return fmt::format("{:02}:{:02}", total / 60, total % 60);
}

void CountdownTimer::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("warningThreshold", warningThreshold);
}

void CountdownTimer::InitNewTimer(float duration) {
    if (isRunning) return;
    remainingTime = duration;
    elapsedPlayTime = 0;
    Update();
}

void CountdownTimer::StartTimer() {
    if (isRunning) return;
    isRunning = true;
    hasRoutine = true;
    timerCoroutine = StartRoutine(this, Count());
}

void CountdownTimer::StopTimer() {
    isRunning = false;
    // A paused or finished timer has no routine, so stopping it sends no event.
    if (!hasRoutine) return;
    hasRoutine = false;
    timerCoroutine.Stop();
    OnTimerFinished(false);
}

void CountdownTimer::PauseTimer() {
    if (!isRunning) return;
    isRunning = false;
    hasRoutine = false;
    timerCoroutine.Stop();
    OnTimerPaused(true);
}

void CountdownTimer::ResumeTimer() {
    if (isRunning || remainingTime <= 0) return;
    isRunning = true;
    hasRoutine = true;
    timerCoroutine = StartRoutine(this, Count());
    OnTimerPaused(false);
}

void CountdownTimer::ResumeBonusTimer() {
    if (!isRunning && remainingTime > 0) ResumeTimer();
}

void CountdownTimer::Update() {
    OnTimeUpdated(TimeFormatted());
    OnTimerWarning(remainingTime <= warningThreshold);
}

Routine CountdownTimer::Count() {
    while (Popups::VisibleCount() > 0) co_await NextFrame();
    Update();
    if (remainingTime > 0) {
        co_await NextFrame();
        while (true) {
            remainingTime -= Time::Delta();
            elapsedPlayTime += Time::Delta();
            Update();
            // Tested after Update, so listeners get 00:00 before the finish event.
            if (remainingTime <= 0) break;
            co_await NextFrame();
        }
    }
    // Cleared before the event, so that listeners already see a timer that is not running.
    isRunning = false;
    hasRoutine = false;
    OnTimerFinished(true);
}

} // namespace ZMR
