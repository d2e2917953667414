/*
 * Turns a cash amount into a number of notes, scatters that many points in a ring, and bends each
 * note's way to its target. The randomness comes from the caller's stream, so the same stream
 * state gives the same burst.
 */
#include "games/screwpuzzle/rules/CashBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace HZ {

int CashUnitCount(double amount, FloatRange nUnitRange, FloatRange cashRange) {
    const double low = std::log10(static_cast<double>(cashRange.min));
    const double high = std::log10(static_cast<double>(cashRange.max));
    double t = 0;
    if (high != low) {
        // Clamped before the logarithm, which has no finite value at 0 or below. With cash 1 to
        // 1000 and units 5 to 20, an amount of 10 gives t = 1/3 and 10 notes.
        const double clamped =
            std::clamp(amount, static_cast<double>(cashRange.min), static_cast<double>(cashRange.max));
        t = std::clamp((std::log10(clamped) - low) / (high - low), 0.0, 1.0);
    }
    const double units = nUnitRange.min + t * (nUnitRange.max - nUnitRange.min);
    // The default rounding of nearbyint is half to even.
    return static_cast<int>(std::nearbyint(units));
}

int UnitsOfPlay(double amount, int maxUnit) {
    // The minimum is taken as a double, so a huge amount cannot overflow the cast.
    return static_cast<int>(std::min(std::floor(amount), static_cast<double>(maxUnit)));
}

std::vector<Vec3> BurstPoints(int count, float radius, RandomStream& random) {
    std::vector<Vec3> points;
    points.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * random.Unit();
        // The square root spreads points evenly over the ring's area, from about 0.71 of the
        // radius outward.
        const float distance = radius * std::sqrt(random.Range(0.5f, 1.0f));
        points.emplace_back(std::cos(angle) * distance, std::sin(angle) * distance, 0);
    }
    return points;
}

void EnsureBurstPoints(std::vector<Vec3>& points, int needed, float radius, RandomStream& random) {
    // All points are replaced, not just the lacking ones; a smaller burst keeps the larger set.
    if (static_cast<int>(points.size()) < needed) points = BurstPoints(needed, radius, random);
}

Vec3 CashCurveMiddle(Vec3 from, Vec3 to) {
    const Vec2 m = Vec2(from) + 0.66f * (Vec2(to) - Vec2(from));
    // Perpendicular to the line from the origin to `m`, not to the flight itself.
    Vec2 n(m.y, -m.x);
    const float length = std::sqrt(n.x * n.x + n.y * n.y);
    if (length > 0) n /= length;
    // Either sign moves the point 2 units toward negative x: m = (0, 3) gives (-2, 3).
    const Vec2 middle = n.x > 0 ? m - 2.0f * n : m + 2.0f * n;
    return {middle, from.z};
}

} // namespace HZ
