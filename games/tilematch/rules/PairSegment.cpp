#include "games/tilematch/rules/PairSegment.h"

#include <algorithm>

namespace Ziriz2 {

std::vector<int> DrawSegmentTiles(std::span<const DetailTile> details, std::span<const int> pool,
                                  const std::vector<int>* unlocked) {
    const auto acceptable = [&](int id) {
        const bool named = std::ranges::any_of(details, [id](const DetailTile& detail) { return detail.tileID == id; });
        return !named && (!unlocked || std::ranges::find(*unlocked, id) != unlocked->end());
    };
    const int size = static_cast<int>(pool.size());
    std::vector<int> tiles;
    int idx = 0;
    for (const DetailTile& detail : details) {
        ++idx;
        if (detail.tileID != -1) {
            tiles.push_back(detail.tileID);
            continue;
        }
        if (size == 0) {
            tiles.push_back(-1);
            continue;
        }
        if (idx > size) idx = 1;
        for (int tries = 0; tries < size && !acceptable(pool[static_cast<size_t>(idx - 1)]); ++tries) {
            idx = idx < size ? idx + 1 : 1;
        }
        tiles.push_back(pool[static_cast<size_t>(idx - 1)]);
    }
    return tiles;
}

Vec3 PlacedLocalPosition(Vec3 p) {
    return {p.x * 0.25f, p.y * 0.2f + 0.1f, p.z * 0.25f};
}

float PlacedSpawnDelay(Vec3 orgPos, const ScreenEdges& screen, float verticalDuration, float horizontalDuration) {
    return (orgPos.z - screen.bottom) / (screen.top - screen.bottom) * verticalDuration +
           (orgPos.x - screen.left) / (screen.right - screen.left) * horizontalDuration;
}

float PlacedPlayDelay(float horizontalDuration, float verticalDuration, float spawnSpeed) {
    return horizontalDuration + verticalDuration + spawnSpeed;
}

float SegmentStartWait(bool firstSegment, float waitPlayDuration, bool tutorialDone, float loadingDuration) {
    if (!firstSegment) return waitPlayDuration;
    return waitPlayDuration + (tutorialDone ? loadingDuration : 0.2f);
}

bool EntryTakesLife(double protectionSecondsLeft) {
    return !(protectionSecondsLeft > 0);
}

} // namespace Ziriz2
