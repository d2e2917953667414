// A line through points, straight or smooth, that is walked at an even pace.
#pragma once

#include <vector>

#include "engine/core/maths/Vectors.h"

inline namespace engine {

enum class PathShape { CatmullRom, Straight };

// The uniform Catmull-Rom curve from `from`, at 0, to `to`, at 1.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t);

class Route {
public:
    // Needs at least one point.
    Route(std::vector<Vec3> points, PathShape shape);

    // By share of the whole length, clamped to 0..1.
    Vec3 At(float share) const;

private:
    // A place counts in points: 1.5 is half way from the second to the third.
    Vec3 AtPlace(float place) const;
    Vec3 Point(int index) const;

    std::vector<Vec3> points;
    PathShape shape;
    // The distance walked at each sample.
    std::vector<float> distances;
};

} // namespace engine
