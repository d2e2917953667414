// An upright rectangle, by its lowest and highest corner.
#pragma once

#include "engine/core/maths/Vectors.h"

inline namespace engine {

// Nothing enforces min below max. Corners the wrong way round give a negative width or height and
// count as empty.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect FromCentre(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
    static Rect FromCorner(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    // (0, 0) is the lowest corner and (1, 1) the highest.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        // The low edges belong to the rectangle and the high ones do not, so of two that share an
        // edge only one contains a point on it.
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    // Rectangles that merely touch do not overlap.
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    // When apart, the result is inverted: 0..1 and 2..3 give min 2 and max 1.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    // Covers the gap between the two as well. An empty rectangle still counts with its corners.
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

} // namespace engine
