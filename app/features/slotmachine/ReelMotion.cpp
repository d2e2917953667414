/*
 * Plans a reel's whole spin up front and then gives its position in rows and its speed for any
 * time. The constructor fixes the times of the phases, PlanSpeeds lays out the speeds up to the
 * stop, and PlanLanding picks the whole row to land on and scales the run to reach it. Evaluate
 * only reads that plan, so times can be asked for in any order.
 */
#include "app/features/slotmachine/ReelMotion.h"

#include "engine/content/Fields.h"
#include "engine/core/maths/Numbers.h"

namespace Feature::SlotMachine {
namespace {

// A floor for divisors that could be zero.
constexpr float Tiny = 0.0001f;
// Stopping divides by the stop time, so it must not reach zero.
constexpr float ShortestSettle = 0.05f;
// The share of the full speed above which the cells blur.
constexpr float BlurFrom = 0.55f;

} // namespace

void ReelTuning::Describe(Fields& f) {
    f.Optional("stripCount", stripCount);
    f.Optional("emptyChance", emptyChance);
    f.Optional("teaseChance", teaseChance);
    f.Optional("spinSpeed", spinSpeed);
    f.Optional("windUpRows", windUpRows);
    f.Optional("windUpTime", windUpTime);
    f.Optional("accelTime", accelTime);
    f.Optional("anticipationSpeed", anticipationSpeed);
    f.Optional("anticipationRampTime", anticipationRampTime);
    f.Optional("stopTime", stopTime);
    f.Optional("stopOvershoot", stopOvershoot);
    f.Optional("nearMissShow", nearMissShow);
    f.Optional("nearMissHold", nearMissHold);
    f.Optional("nearMissTick", nearMissTick);
}

ReelMotion::ReelMotion(const ReelTuning& authored, float rowHeight, const ReelTiming& timing, NearMiss nearMiss)
    : tuning(authored),
      topSpeed(std::max(tuning.spinSpeed / rowHeight, 1.0f)),
      nearOffset(static_cast<float>(nearMiss) * tuning.nearMissShow) {
    tuning.stopTime = std::max(tuning.stopTime, ShortestSettle);
    const float hold = nearOffset != 0 ? std::max(tuning.nearMissHold, 0.0f) : 0;
    // The near miss is taken out of the time before stopAt. With stopAt 3, a hold of 0.3 and a
    // tick of 0.2, the reel stops at 2.5, holds until 2.8 and lands at 3.
    const float settle = nearOffset != 0 ? hold + std::max(tuning.nearMissTick, ShortestSettle) : 0;
    startDelay = std::max(timing.startDelay, 0.0f);
    windUpEnd = startDelay + tuning.windUpTime;
    // When stopAt leaves too little time, the reel lands later rather than cutting its wind-up,
    // acceleration or stop.
    stopEnd = std::max(timing.stopAt - settle, windUpEnd + tuning.accelTime + tuning.stopTime);
    stopStart = stopEnd - tuning.stopTime;
    holdEnd = stopEnd + hold;
    landEnd = stopEnd + settle;
    if (timing.anticipationFrom && *timing.anticipationFrom < stopStart) anticipationTime = timing.anticipationFrom;
    // PlanLanding measures the segments that PlanSpeeds lays out, so this order is fixed.
    PlanSpeeds(timing);
    PlanLanding();
}

ReelMotion::State ReelMotion::Evaluate(float time) const {
    const auto target = static_cast<float>(targetPos);
    if (time <= startDelay) return {};
    if (time < windUpEnd) {
        // The pull back slows towards its end: halfway through the time, three quarters of
        // windUpRows are done.
        const float left = 1 - (time - startDelay) / std::max(tuning.windUpTime, Tiny);
        return {-tuning.windUpRows * (1 - left * left)};
    }
    // Distance counts from the end of the wind-up, where the reel stands windUpRows behind its
    // start.
    if (time < stopStart) return {speedScale * Distance(time) - tuning.windUpRows, speedScale * Speed(time)};
    if (time < stopEnd) return Stopping(time);
    if (time < holdEnd) return {target + nearOffset};
    if (time >= landEnd) return {target};
    const float left = 1 - (time - holdEnd) / std::max(landEnd - holdEnd, Tiny);
    // Most of the offset goes at once: halfway through the tick only a sixteenth of it is left.
    return {target + nearOffset * std::pow(left, 4.0f)};
}

float ReelMotion::BlurAt(float speed) const {
    return InverseLerp(BlurFrom, 1, speed / topSpeed);
}

void ReelMotion::PlanSpeeds(const ReelTiming& timing) {
    const float accelEnd = std::min(windUpEnd + tuning.accelTime, stopStart);
    const float cruise = topSpeed * (accelEnd - windUpEnd) / std::max(tuning.accelTime, Tiny);
    segments.push_back({windUpEnd, accelEnd, 0, cruise});

    // Anticipation never begins before the reel is up to speed. Without it this is stopStart, and
    // the cruise runs right up to the stop.
    const float slowFrom = Clamp(timing.anticipationFrom.value_or(stopStart), accelEnd, stopStart);
    if (slowFrom > accelEnd) segments.push_back({accelEnd, slowFrom, cruise, cruise});
    if (slowFrom >= stopStart) return;

    const float rampEnd = std::min(slowFrom + tuning.anticipationRampTime, stopStart);
    // A ramp cut off by the stop slows the reel only in part: with 0.2 of its 0.4 seconds left, it
    // gets halfway to the slow speed.
    const float ramped = (rampEnd - slowFrom) / std::max(tuning.anticipationRampTime, Tiny);
    const float slow = Lerp(cruise, topSpeed * tuning.anticipationSpeed, ramped);
    segments.push_back({slowFrom, rampEnd, cruise, slow});
    if (rampEnd < stopStart) segments.push_back({rampEnd, stopStart, slow, slow});
}

// The last segment always ends at stopStart, so its v1 is the speed there. The stop curve starts
// with a slope of stopOvershoot + 3, which is why a speed of 12, a stop time of 0.5 and an
// overshoot of 1 need 12 * 0.5 / 4 = 1.5 rows.
void ReelMotion::PlanLanding() {
    // The stop curve of this length sets out at the speed that the reel has.
    const float stopping = segments.back().v1 * tuning.stopTime / (tuning.stopOvershoot + 3);
    const float distance = Distance(stopStart) + stopping;
    const int clearOfStart = tuning.stripCount + (nearOffset < 0 ? 2 : 1);
    targetPos = std::max(RoundToInt(distance - tuning.windUpRows), clearOfStart);

    const auto target = static_cast<float>(targetPos);
    // Stretches the run to fit the whole row. A distance of 24.7 with a wind-up of 0.4 rounds to
    // row 24, for a scale of 24.4 / 24.7, about 0.988.
    speedScale = (tuning.windUpRows + target) / std::max(distance, Tiny);
    // The same formula as in Evaluate, so the position doesn't jump when the stop takes over.
    stopFrom = speedScale * Distance(stopStart) - tuning.windUpRows;
    stopDistance = nearOffset + target - stopFrom;
}

float ReelMotion::Distance(float time) const {
    float distance = 0;
    for (const auto& [t0, t1, v0, v1] : segments) {
        const float spent = std::min(time, t1) - t0;
        // The area under a straight speed line: from 0 to 10 rows a second over 0.5 seconds makes
        // 2.5 rows. A segment without length never gets here, so the divisor isn't zero.
        if (spent > 0) distance += v0 * spent + spent * (v1 - v0) * spent / (2 * (t1 - t0));
    }
    return distance;
}

float ReelMotion::Speed(float time) const {
    for (const auto& [t0, t1, v0, v1] : segments) {
        if (time >= t0 && time <= t1) return t1 > t0 ? Lerp(v0, v1, InverseLerp(t0, t1, time)) : v1;
    }
    return 0;
}

// An out-back ease, and its slope.
ReelMotion::State ReelMotion::Stopping(float time) const {
    // Runs from -1 to 0, which takes the curve from 0 to 1. With an overshoot of 1 it peaks near
    // 1.037 at u = -1/3 and then comes back; the speed is made absolute for that return.
    const float u = (time - stopStart) / tuning.stopTime - 1;
    const float o = tuning.stopOvershoot;
    return {stopFrom + stopDistance * ((o + 1) * u * u * u + o * u * u + 1),
            std::abs(stopDistance * (2 * o * u + 3 * (o + 1) * u * u) / tuning.stopTime)};
}

} // namespace Feature::SlotMachine
