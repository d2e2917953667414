/*
 * Converts rotations to and from Euler degrees and look directions, and measures angles in
 * degrees. Forward is +z and up is +y. Vectors too short to have a direction give no rotation or
 * an angle of 0, which avoids dividing by zero.
 */
#include "engine/core/maths/Vectors.h"

#include "engine/core/maths/Numbers.h"

inline namespace engine {

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * DegreesToRadians;
    // The rightmost factor acts first: z, then x, then y. ToEuler relies on this order.
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // axes[2] is the turned forward axis, and its y is minus the sine of x. Rounding can push it
    // just past 1, where asin gives NaN.
    const float sinX = Clamp(-axes[2].y, -1, 1);
    Vec3 radians(std::asin(sinX), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y));
    // Looking straight up or down, y and z turn about one axis: give it all to y.
    if (std::abs(sinX) > 0.99999f) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};

    // Brings angles into 0..360: -90 becomes 270.
    const auto wrap = [](float angle) { return std::fmod(angle * RadiansToDegrees + 360, 360.0f); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const float length = glm::length(forward);
    if (length < 1e-6f) return glm::identity<Quat>();
    const Vec3 z = forward / length;
    Vec3 x = glm::cross(up, z);
    // `up` runs along the view, so another axis stands in. Looking straight up, (0, 0, -1) gives
    // an x of (1, 0, 0).
    if (glm::length(x) < 1e-6f) x = glm::cross(std::abs(z.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, -1), z);
    x = glm::normalize(x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, so the sign is dropped to measure the
    // shorter way.
    const float dot = std::min(std::abs(glm::dot(from, to)), 1.0f);
    const float degrees = 2 * std::acos(dot) * RadiansToDegrees;
    if (degrees <= std::max(maxDegrees, 0.0f) || degrees < 1e-4f) return to;
    // With 90 degrees to go and a step of 30, this covers a third. A negative step counts as 0 and
    // stays at `from`.
    return glm::slerp(from, to, std::max(maxDegrees, 0.0f) / degrees);
}

float Angle(Vec3 from, Vec3 to) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < 1e-12f) return 0;
    return std::acos(Clamp(glm::dot(from, to) / lengths, -1, 1)) * RadiansToDegrees;
}

float SignedAngle(Vec2 from, Vec2 to) {
    if (glm::length(from) < 1e-6f || glm::length(to) < 1e-6f) return 0;
    // Positive from x towards y: (1, 0) to (0, 1) is 90, the reverse -90.
    return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)) * RadiansToDegrees;
}

float DirectionAngle(Vec2 direction) {
    return glm::length(direction) < 1e-6f ? 0 : std::atan2(direction.y, direction.x) * RadiansToDegrees;
}

} // namespace engine
