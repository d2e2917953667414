/*
 * Offers grid points to `tryPlace` one row at a time, each row left to right, and stops as soon as
 * `count` holes are placed. Both loops test `placed`, so no point is asked after the last hole.
 */
#include "games/screwpuzzle/rules/AdHoleGrid.h"

#include <cmath>

namespace HZ {
namespace {

constexpr float kFarthest = 127;

} // namespace

int PlaceAdHoles(Vec2 minZone, Vec2 maxZone, float diameter, int count, const std::function<bool(Vec2)>& tryPlace) {
    // A zero diameter would never advance the loops; the negated test refuses NaN too.
    if (count < 1 || !(diameter > 0)) return 0;
    int placed = 0;
    const auto row = [&](float y) {
        for (float x = minZone.x; x <= maxZone.x && placed < count; x += diameter) {
            if (tryPlace(Vec2(x, y))) ++placed;
        }
    };
    if (maxZone.y >= minZone.y) {
        for (float y = maxZone.y; y >= minZone.y && placed < count; y -= diameter) row(y);
    }
    if (placed < count) row(maxZone.y + diameter);
    for (int j = 1; placed < count; ++j) {
        // Counted from the origin, not from the zone: with diameter 2 the rows run -2, 4, -4, 6,
        // -6.
        const float y = (j % 2 == 1 ? -1.0f : 1.0f) * static_cast<float>(j / 2 + 1) * diameter;
        if (std::abs(y) > kFarthest) break;
        row(y);
    }
    return placed;
}

} // namespace HZ
