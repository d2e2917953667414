// One spin of a reel, planned in advance so that it comes to rest on a whole row at a given time.
#pragma once

#include <optional>
#include <vector>

#include "app/features/slotmachine/SlotRevealPlan.h"

inline namespace engine {
class Fields;
}

namespace Feature::SlotMachine {

// Distances are in rows and times in seconds.
struct ReelTuning {
    // Lists these among its owner's fields.
    void Describe(Fields& f);

    // The rows in the window.
    int stripCount = 3;
    float emptyChance = 0.35f;
    float teaseChance = 0.08f;
    // In canvas units a second.
    float spinSpeed = 4200;
    float windUpRows = 0.18f;
    float windUpTime = 0.1f;
    float accelTime = 0.25f;
    // As a share of the full speed.
    float anticipationSpeed = 0.6f;
    float anticipationRampTime = 0.3f;
    float stopTime = 0.45f;
    float stopOvershoot = 0.8f;
    float nearMissShow = 0.6f;
    float nearMissHold = 0.35f;
    float nearMissTick = 0.25f;
};

struct ReelTiming {
    float startDelay = 0;
    float stopAt = 0;
    // When it slows down to let the high symbols be seen passing.
    std::optional<float> anticipationFrom;
};

class ReelMotion {
public:
    struct State {
        float position = 0;
        float speed = 0;
    };

    ReelMotion(const ReelTuning& tuning, float rowHeight, const ReelTiming& timing, NearMiss nearMiss);

    State Evaluate(float time) const;
    // From 0 to 1.
    float BlurAt(float speed) const;

    int TargetPos() const { return targetPos; }
    float LandEnd() const { return landEnd; }
    // Empty when the reel is stopping by then.
    std::optional<float> AnticipationTime() const { return anticipationTime; }

private:
    // The speed changes evenly between two times.
    struct Segment {
        float t0, t1, v0, v1;
    };

    void PlanSpeeds(const ReelTiming& timing);
    void PlanLanding();
    float Distance(float time) const;
    float Speed(float time) const;
    State Stopping(float time) const;

    ReelTuning tuning;
    float topSpeed;
    float nearOffset;
    float startDelay, windUpEnd, stopStart, stopEnd, holdEnd, landEnd;
    std::optional<float> anticipationTime;
    std::vector<Segment> segments;
    int targetPos = 0;
    // Stretches the run a little, to make its length whole.
    float speedScale = 1;
    float stopFrom = 0;
    float stopDistance = 0;
};

} // namespace Feature::SlotMachine
