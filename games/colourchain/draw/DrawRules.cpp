/*
 * Stateless geometry for the draw board: PlacePawns scatters points through GetRandomPos, and
 * IsMoveValid checks a stroke's next step with AreSegmentsIntersecting.
 */
#include "games/colourchain/draw/DrawRules.h"

#include <algorithm>

namespace ZMR {

// Solves a + t * d1 = c + u * d2; the segments meet when t and u both lie in 0 to 1. For
// (0,0)-(2,2) and (0,2)-(2,0), denom is -8 and both come to 0.5.
bool AreSegmentsIntersecting(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const Vec2 d1 = b - a;
    const Vec2 d2 = d - c;
    const float denom = d1.x * d2.y - d1.y * d2.x;
    // Zero for parallel segments and for one without length; it also guards the divisions below.
    if (denom == 0) return false;
    const float t = ((a.y - c.y) * d2.x - (a.x - c.x) * d2.y) / denom;
    const float u = ((a.y - c.y) * d1.x - (a.x - c.x) * d1.y) / denom;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

Vec2 GetRandomPos(const Rect2& area, float padding, RandomStream& random) {
    const float x = random.Range(area.xMin + padding, area.xMin + area.width - padding);
    const float y = random.Range(area.yMin + padding, area.yMin + area.height - padding);
    return {x, y};
}

bool IsMoveValid(const Rect2& area, Vec2 last, Vec2 next, const std::vector<std::vector<Vec2>>& finishedLines) {
    // Points exactly on the edge count as inside.
    if (next.x < area.xMin || next.x > area.xMin + area.width || next.y < area.yMin ||
        next.y > area.yMin + area.height) {
        return false;
    }
    for (const std::vector<Vec2>& line : finishedLines) {
        for (size_t i = 1; i < line.size(); ++i) {
            if (AreSegmentsIntersecting(last, next, line[i - 1], line[i])) return false;
        }
    }
    return true;
}

std::vector<Vec2> PlacePawns(const Rect2& area, size_t count, float padding, float minDistance, RandomStream& random) {
    std::vector<Vec2> points;
    for (size_t i = 0; i < count; ++i) {
        Vec2 at = GetRandomPos(area, padding, random);
        // The limit keeps a crowded area from looping forever. The first point passes at once, as
        // all_of is true for an empty list.
        for (int attempt = 0; attempt < 60; ++attempt) {
            const bool clear = std::all_of(points.begin(), points.end(),
                                           [&](Vec2 other) { return glm::distance(at, other) >= minDistance; });
            if (clear) break;
            at = GetRandomPos(area, padding, random);
        }
        points.push_back(at);
    }
    return points;
}

} // namespace ZMR
