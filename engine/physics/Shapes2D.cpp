#include "engine/physics/Shapes2D.h"

#include <algorithm>

inline namespace engine {

void AddPolygon(const Path2D& piece, const glm::mat3& toBody, std::vector<std::unique_ptr<b2Shape>>& shapes) {
    if (piece.size() < 3 || piece.size() > b2_maxPolygonVertices) return;
    std::vector<b2Vec2> points;
    Path2D placed;
    for (const Vec2& point : piece) {
        const Vec3 p = toBody * Vec3(point, 1);
        // The world would weld corners nearer than its slop; do it first, so that what is left can be checked.
        if (!placed.empty() && glm::distance(placed.back(), Vec2(p)) < b2_linearSlop) continue;
        placed.emplace_back(p.x, p.y);
    }
    while (placed.size() > 1 && glm::distance(placed.front(), placed.back()) < b2_linearSlop) placed.pop_back();
    // Slivers of no area it refuses.
    if (placed.size() < 3 || std::abs(SignedArea2(placed)) < 4 * b2_linearSlop * b2_linearSlop) return;
    for (const Vec2& p : placed) points.emplace_back(p.x, p.y);
    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(points.data(), static_cast<int32>(points.size()));
    shapes.push_back(std::move(polygon));
}

} // namespace engine
