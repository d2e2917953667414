#include "engine/core/maths/Vectors.h"

#include "engine/core/maths/Numbers.h"

inline namespace engine {

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * DegreesToRadians;
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float sinX = Clamp(-axes[2].y, -1, 1);
    Vec3 radians(std::asin(sinX), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y));
    // Looking straight up or down, y and z turn about one axis: give it all to y.
    if (std::abs(sinX) > 0.99999f) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};

    const auto wrap = [](float angle) { return std::fmod(angle * RadiansToDegrees + 360, 360.0f); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

} // namespace engine
