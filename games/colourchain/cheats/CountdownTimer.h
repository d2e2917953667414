// A countdown that a scene may bind to its controls: it counts down on scaled time, reads as minutes and seconds, warns
// near the end, pauses and takes bonus time. It waits for the popups to close before it starts to count.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"

namespace ZMR {

// "02:05" for 125.7 s: whole minutes and whole seconds, each of two digits at least.
std::string TimeFormatted(float remaining);

class CountdownTimer : public Component {
public:
    void Describe(Fields& f) override;

    std::string TimeFormatted() const { return ZMR::TimeFormatted(remainingTime); }
    bool IsRunning() const { return isRunning; }
    float TimerRemainTime() const { return remainingTime; }
    float ElapsedPlayTime() const { return elapsedPlayTime; }

    void InitNewTimer(float duration);
    void StartTimer();
    void StopTimer();
    void PauseTimer();
    void ResumeTimer();
    void AddBonusTime(float bonusTime) { remainingTime += bonusTime; }
    void ResumeBonusTimer();

    // True when it ran out, false when it was stopped.
    Event<bool> OnTimerFinished;
    Event<std::string> OnTimeUpdated;
    Event<bool> OnTimerWarning;
    Event<bool> OnTimerPaused;

    float warningThreshold = 10;

private:
    Routine Count();
    void Update();

    float remainingTime = 0;
    float elapsedPlayTime = 0;
    bool isRunning = false;
    RoutineHandle timerCoroutine;
    bool hasRoutine = false;
};

} // namespace ZMR
