/*
 * Carries rays and boxes between spaces and finds where they meet. An empty box is one whose min
 * lies above its max, so the first point encapsulated becomes both corners, and the box queries
 * test for that state before using the corners. Distances count in lengths of the ray's direction,
 * which is not normalised here.
 */
#include "engine/render/Bounds.h"

#include <algorithm>
#include <cmath>

inline namespace engine {

namespace {
constexpr float Parallel = 1e-9f;
}

Ray Ray::Transformed(const Mat4& matrix) const {
    // The w of 1 moves the origin with the matrix, and the w of 0 keeps translation out of the
    // direction. Its length may change, so a distance found in one space holds in the other.
    return {Vec3(matrix * Vec4(origin, 1)), Vec3(matrix * Vec4(direction, 0))};
}

std::optional<Vec3> Ray::OnPlane(Vec3 point, Vec3 normal) const {
    const float approach = glm::dot(direction, normal);
    if (std::abs(approach) < Parallel) return std::nullopt;
    // May be negative: a plane behind the origin is met too.
    return At(glm::dot(point - origin, normal) / approach);
}

Bounds Bounds::Around(Vec3 centre, Vec3 size) {
    const Vec3 extents = glm::abs(size) * 0.5f;
    return {centre - extents, centre + extents};
}

Vec3 Bounds::Corner(int index) const {
    // Bits 0, 1 and 2 choose max on x, y and z: index 5 gives max.x, min.y, max.z.
    return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
}

void Bounds::Encapsulate(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (Empty()) return {};
    Bounds result;
    for (int corner = 0; corner < 8; ++corner) result.Encapsulate(Vec3(matrix * Vec4(Corner(corner), 1)));
    return result;
}

std::optional<float> Bounds::Intersect(const Ray& ray) const {
    if (Empty()) return std::nullopt;
    // Starting at 0 drops what lies behind the origin. With z from -1 to 1, an origin at z -5 and
    // a direction of z 2, the ray enters at 2 and leaves at 3.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by a direction near 0 is avoided: such a ray stays between the two faces all
        // along or misses the box.
        if (std::abs(ray.direction[axis]) < Parallel) {
            if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis]) return std::nullopt;
            continue;
        }
        const float toMin = (min[axis] - ray.origin[axis]) / ray.direction[axis];
        const float toMax = (max[axis] - ray.origin[axis]) / ray.direction[axis];
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    if (enter > leave) return std::nullopt;
    return enter;
}

} // namespace engine
