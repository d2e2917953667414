/*
 * Checks real time in each update and ticks at most once per frame.
 */
#include "framework/core/timing/TickInterval.h"

#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"

namespace zelto {

REGISTER_CLASS(TickInterval);

void TickInterval::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("interval", interval);
}

float TickInterval::TimeEslaped() const {
    return static_cast<float>(Time::RealNow() - lastTickTime);
}

void TickInterval::Restart() {
    SetEnabled(true);
    BeginInterval();
}

void TickInterval::Pause() {
    // A second call must not overwrite the time at which the pause began.
    if (std::exchange(paused, true)) return;
    SetEnabled(false);
    pausedTime = Time::RealNow();
}

void TickInterval::Resume() {
    if (!std::exchange(paused, false)) return;
    SetEnabled(true);
    // A tick due at 10, paused at 8 and resumed at 20, moves to 22.
    nextTickTime += Time::RealNow() - pausedTime;
}

void TickInterval::OnCreate() {
    nextTickTime = lastTickTime = Time::RealNow();
}

void TickInterval::OnUpdate() {
    if (Time::RealNow() < nextTickTime) return;
    onTick();
    // Counts from after the handlers, so a late frame shifts later ticks and missed ones aren't
    // made up.
    BeginInterval();
}

void TickInterval::BeginInterval() {
    lastTickTime = Time::RealNow();
    nextTickTime = lastTickTime + interval;
}

} // namespace zelto
