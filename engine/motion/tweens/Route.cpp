/*
 * Walks a curve at an even pace by measuring it first. The constructor samples each leg at equal
 * steps and stores the distance covered so far; At turns a share into a distance, finds the
 * samples around it and interpolates back to a place on the curve.
 */
#include "engine/motion/tweens/Route.h"

#include "engine/core/maths/Numbers.h"

inline namespace engine {
namespace {

constexpr int SamplesPerLeg = 10;

} // namespace

Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 linear = to - before;
    const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    // At t = 1 the three terms add up to 2 * (to - from), so the halved sum lands on `to`.
    const Vec3 cube = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (linear + t * (square + t * cube));
}

Route::Route(std::vector<Vec3> through, PathShape shape) : points(std::move(through)), shape(shape), distances{0} {
    // A repeated point would make the curve loop around it.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    Vec3 previous = points.front();
    for (int sample = 1; sample <= (Count(points) - 1) * SamplesPerLeg; ++sample) {
        const Vec3 point = AtPlace(static_cast<float>(sample) / SamplesPerLeg);
        distances.push_back(distances.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vec3 Route::At(float share) const {
    const float distance = std::max(share, 0.0f) * distances.back();
    // With distances 0, 1 and 3, a distance of 2 falls half way between samples 1 and 2, which is
    // place 0.15. The sample found is strictly farther than the one before it, so the
    // interpolation never divides by zero.
    const auto after = std::upper_bound(distances.begin(), distances.end(), distance);
    if (after == distances.end()) return points.back();
    const auto samplesPassed = static_cast<float>(after - distances.begin() - 1);
    return AtPlace((samplesPassed + InverseLerp(*(after - 1), *after, distance)) / SamplesPerLeg);
}

Vec3 Route::AtPlace(float place) const {
    const int leg = FloorToInt(place);
    const float t = place - static_cast<float>(leg);
    const Vec3 before = Point(leg - 1), from = Point(leg), to = Point(leg + 1), after = Point(leg + 2);
    return shape == PathShape::Straight ? Lerp(from, to, t) : CatmullRom(before, from, to, after, t);
}

Vec3 Route::Point(int index) const {
    // Clamping lets the end points stand in for the missing neighbours of the first and last legs.
    return points[Clamp(index, 0, Count(points) - 1)];
}

} // namespace engine
