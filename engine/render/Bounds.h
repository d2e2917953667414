// An axis-aligned box, empty until it is given a point.
#pragma once

#include <limits>
#include <optional>

#include "engine/core/maths/Rect.h"

inline namespace engine {

// A half-line; distances along it are in lengths of its direction.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
    Ray Transformed(const Mat4& matrix) const;
    // Where it meets the plane; nothing when it runs along it.
    std::optional<Vec3> OnPlane(Vec3 point, Vec3 normal) const;
};

struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 centre, Vec3 size);
    static Bounds Flat(const Rect& rect) { return {Vec3(rect.min, 0), Vec3(rect.max, 0)}; }

    bool Empty() const { return min.x > max.x; }
    Vec3 Centre() const { return Empty() ? Vec3(0) : (min + max) * 0.5f; }
    Vec3 Size() const { return Empty() ? Vec3(0) : max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    // Index 0 to 7; the first four lie at the lowest z.
    Vec3 Corner(int index) const;

    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    Bounds Transformed(const Mat4& matrix) const;
    // How far along the ray it enters the box: 0 from inside, nothing on a miss.
    std::optional<float> Intersect(const Ray& ray) const;
};

} // namespace engine
