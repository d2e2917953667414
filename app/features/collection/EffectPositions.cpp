/*
 * Lays a grid of roughly square cells over the spawn area, puts one jittered point in a cell, and
 * shuffles the points so that their order gives no hint of their place.
 */
#include "app/features/collection/EffectPositions.h"

#include "engine/core/Random.h"
#include "engine/core/maths/Numbers.h"

namespace Feature::Collection {
namespace {

constexpr float LargestMarginShare = 0.45f;
constexpr float JitterShare = 0.3f;

} // namespace

std::vector<Vec2> GenerateEvenRandomPositions(int count, Vec2 focus, const Rect& container, Vec2 spawnAreaSize,
                                              float padding) {
    if (count <= 0 || container.IsEmpty()) return {};
    // The cap of 0.45 a side leaves at least a tenth of the container, however large the padding.
    const Vec2 margin = glm::min(container.Size() * LargestMarginShare, Vec2(padding));
    const Rect usable = Rect::FromCorner(container.min + margin, glm::max(container.Size() - 2.0f * margin, Vec2(1)));
    const Vec2 area = glm::min(spawnAreaSize, usable.Size());
    const Vec2 origin = glm::clamp(focus - area / 2.0f, usable.min, usable.max - area);

    // Six points on 600 by 400 give sqrt(6 * 1.5) = 3 columns, so 2 rows of 200 by 200 cells.
    const int columns = CeilToInt(std::sqrt(static_cast<float>(count) * area.x / area.y));
    const int rows = (count + columns - 1) / columns;
    const Vec2 cell = area / Vec2(columns, rows);

    RandomStream& random = Random::Effects();
    std::vector<Vec2> positions;
    for (int i = 0; i < count; ++i) {
        const Vec2 jitter{random.Range(-JitterShare, JitterShare), random.Range(-JitterShare, JitterShare)};
        // Jitter stays below half a cell, so neighbours cannot swap places.
        const Vec2 place = Vec2(i % columns, i / columns) + 0.5f + jitter;
        positions.push_back(glm::clamp(origin + cell * place, usable.min, usable.max));
    }
    random.Shuffle(positions);
    return positions;
}

} // namespace Feature::Collection
