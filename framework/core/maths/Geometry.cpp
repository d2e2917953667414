/*
 * Small vector helpers without state of their own. The headings and the damping share
 * DirectionOrZero, so that coinciding points give a zero direction instead of a division by zero.
 */
#include "framework/core/maths/Geometry.h"

#include "engine/core/maths/Numbers.h"

namespace {

Vec3 DirectionOrZero(Vec3 offset) {
    constexpr float ShortestLength = 0.00001f;
    return glm::length(offset) > ShortestLength ? glm::normalize(offset) : Vec3(0);
}

} // namespace

// Moves each corner away from the pivot by the factor: 0 to 10 about 5, scaled by 2, becomes -5 to
// 15.
Rect ScaleSizeBy(const Rect& rect, Vec2 scale, Vec2 pivotPoint) {
    return {pivotPoint + scale * (rect.min - pivotPoint), pivotPoint + scale * (rect.max - pivotPoint)};
}

Rect ScaleSizeBy(const Rect& rect, Vec2 scale) {
    return ScaleSizeBy(rect, scale, rect.Centre());
}

float SqrDistance(Vec2 from, Vec2 to) {
    return glm::dot(to - from, to - from);
}

float SqrDistance(Vec3 from, Vec3 to) {
    return glm::dot(to - from, to - from);
}

float AngleY(Vec3 from, Vec3 to) {
    const Vec3 direction = DirectionOrZero(to - from);
    // With x before z, the angle is measured from +z.
    return std::atan2(direction.x, direction.z) * RadiansToDegrees;
}

float AngleY(Vec2 from, Vec2 to) {
    return AngleY(Vec3(from, 0), Vec3(to, 0));
}

Quat Rotate2D(Vec3 start, Vec3 end) {
    const Vec3 direction = DirectionOrZero(start - end);
    // An unturned object's up lies at 90 degrees from +x, hence the subtraction: `start` straight
    // above `end` gives 0.
    return FromEuler({0, 0, std::atan2(direction.y, direction.x) * RadiansToDegrees - 90});
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float seconds) {
    constexpr float ShortestTime = 0.0001f;
    // Keeps the division below from meeting zero.
    smoothTime = std::max(smoothTime, ShortestTime);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * seconds);

    // The spring is never stretched further than the top speed allows.
    const Vec3 away = current - target;
    // At a top speed of 10 and a smooth time of 0.5, at most 5 units of the distance pull on this
    // step.
    const Vec3 stretch = DirectionOrZero(away) * std::min(glm::length(away), maxSpeed * smoothTime);
    const Vec3 pull = (velocity + stiffness * stretch) * seconds;
    const Vec3 next = current - stretch + (stretch + pull) * decay;

    // Negative when `next` lies beyond the target as seen from `current`. The step then ends on
    // the target, at rest.
    const bool overshoots = glm::dot(away, next - target) < 0;
    velocity = overshoots ? Vec3(0) : (velocity - stiffness * pull) * decay;
    return overshoots ? target : next;
}
