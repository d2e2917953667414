/*
 * Computes poses, directions and impulses for plates from plain numbers, leaving it to the caller
 * to apply them. Angles cross the interface in degrees and become radians only inside Turn.
 * SwingTracker alone keeps state between calls, so it needs every physics step in order.
 */
#include "games/screwpuzzle/rules/PlateRules.h"

#include <cmath>
#include <numbers>

namespace HZ {
namespace {

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

Vec2 Turn(Vec2 v, float degrees) {
    const float a = degrees / kDegrees;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

} // namespace

Pose2D SnapToTwoScrews(Vec2 s1, Vec2 s2, Vec2 h1, Vec2 h2) {
    const Vec2 screws = s2 - s1;
    const Vec2 holes = h2 - h1;
    Pose2D pose;
    pose.rotation = (std::atan2(screws.y, screws.x) - std::atan2(holes.y, holes.x)) * kDegrees;
    // Placed after the rotation is known, so the turned first hole lands on `s1`. With screws (0,
    // 0) and (0, 2) and holes (-1, 0) and (1, 0), the plate turns 90 degrees and sits at (0, 1).
    pose.position = s1 - Turn(h1, pose.rotation);
    return pose;
}

float ReleaseDirection(float plateX) {
    return plateX < 0 ? -1.0f : 1.0f;
}

float SlidingDirection(const std::vector<Support>& supports, float plateCentreX, float current) {
    std::vector<const Support*> top;
    float topY = -128;
    for (const Support& support : supports) {
        // Heights within 0.01 count as level, so small contact noise does not drop a support; a
        // clearly higher one discards those gathered so far.
        if (std::abs(support.point.y - topY) <= 0.01f) {
            top.push_back(&support);
        } else if (support.point.y > topY) {
            topY = support.point.y;
            top = {&support};
        }
    }
    float left = 127;
    float right = -128;
    for (const Support* support : top) {
        left = std::min(left, support->minX);
        right = std::max(right, support->maxX);
    }
    const float dl = std::abs(left - plateCentreX);
    const float dr = std::abs(right - plateCentreX);
    // Over an edge range of 0 to 4, a plate centred at 1 is 1 from the left and 3 from the right,
    // so it goes left.
    if (dl < dr) return -1;
    if (dl > dr) return 1;
    return current;
}

Vec2 SlidingImpulse(float rotationDegrees, float force, float direction) {
    Vec2 v = Turn(Vec2(force * direction, 0), rotationDegrees);
    if (std::abs(v.x) < std::abs(v.y)) {
        // With almost no x part its sign is only rounding noise, so `direction` decides.
        if (std::abs(v.x) < 0.01f)
            v = Vec2(std::abs(v.y) * direction, 0);
        else
            v = Vec2(std::abs(v.y) * std::copysign(1.0f, v.x), std::abs(v.x) * std::copysign(1.0f, v.y));
    }
    return v;
}

SwingTracker::Action SwingTracker::Step(float r, float deadAmplitude) {
    // A standstill counts as a turning point, so a plate at rest closes in both extremes over
    // successive steps and gets its push.
    if (r == lastRotation) {
        (isRotationIncreasing ? maxRotation : minRotation) = r;
        isRotationIncreasing = !isRotationIncreasing;
    } else if (r < lastRotation) {
        if (isRotationIncreasing) maxRotation = r;
        isRotationIncreasing = false;
    } else {
        if (!isRotationIncreasing) minRotation = r;
        isRotationIncreasing = true;
    }
    lastRotation = r;
    const float amplitude = Amplitude();
    // With a dead amplitude of 9, a swing of 9 or more is kept, 3 to below 9 swings free and less
    // than 3 is pushed.
    if (amplitude >= deadAmplitude) return Action::KeepSwinging;
    if (amplitude >= deadAmplitude / 3) return Action::FreeSwing;
    // Back to a span of 360, so the old small swing cannot trigger another push on the next step.
    minRotation = -180;
    maxRotation = 180;
    return Action::Push;
}

float SwingImpulse(float angularVelocity, float force) {
    return angularVelocity < 0 ? force : -force;
}

bool RimCrossesCircle(Vec2 c, float r, Vec2 m, float rimRadius) {
    // For a rim of 5 and a circle of 1, distances 4 to 6 cross; at 3 the circle lies wholly inside
    // the hole and is not covered.
    return std::abs(glm::distance(c, m) - rimRadius) <= r;
}

} // namespace HZ
