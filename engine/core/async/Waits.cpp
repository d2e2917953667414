/*
 * Builds waits from a condition and a phase. Counted and timed ones fix their end when they are
 * made, not when they are awaited.
 */
#include "engine/core/async/Waits.h"

#include "engine/core/time/Time.h"

inline namespace engine {
namespace {

// Frame lengths don't add up exactly; without this, one second at 60 frames a second could take 61.
constexpr double Tolerance = 1e-5;

Wait OnClock(double (*clock)(), float seconds) {
    // One second from 10.0 is over at 10.99999. The frame test makes even zero seconds last until
    // the next frame.
    return {[clock, end = clock() + seconds - Tolerance, frame = Time::FrameCount()] {
        return Time::FrameCount() > frame && clock() >= end;
    }};
}

} // namespace

Wait NextFrame() {
    return Frames(1);
}

Wait Frames(int count) {
    // A count of 0 or less is over at once, so co_await does not suspend.
    return {[end = Time::FrameCount() + count] { return Time::FrameCount() >= end; }};
}

Wait LateUpdate() {
    // Still suspends although the condition holds: await_ready goes straight on only in the
    // AfterUpdate phase.
    return {[] { return true; }, ResumePhase::AfterLateUpdate};
}

Wait EndOfFrame() {
    return {[] { return true; }, ResumePhase::EndOfFrame};
}

Wait Seconds(float seconds) {
    return OnClock(Time::PreciseNow, seconds);
}

Wait UnscaledSeconds(float seconds) {
    return OnClock(Time::PreciseUnscaledNow, seconds);
}

Wait Until(std::function<bool()> condition) {
    return {std::move(condition)};
}

Wait While(std::function<bool()> condition) {
    return {[condition = std::move(condition)] { return !condition(); }};
}

} // namespace engine
