/*
 * Turns segment data and tuned durations into tile ids, places and waits; each function depends on
 * its arguments alone.
 */
#include "games/tilematch/rules/PairSegment.h"

#include <algorithm>

#include "games/tilematch/rules/TilePool.h"

namespace Ziriz2 {

std::vector<int> DrawSegmentTiles(std::span<const DetailTile> details, std::span<const int> pool,
                                  const std::vector<int>* unlocked) {
    return Match3::DrawDetailTiles(details, pool, unlocked);
}

Vec3 PlacedLocalPosition(Vec3 p) {
    // Layer 0 stands at 0.1, so (2, 1, 4) becomes (0.5, 0.3, 1).
    return {p.x * 0.25f, p.y * 0.2f + 0.1f, p.z * 0.25f};
}

float PlacedSpawnDelay(Vec3 orgPos, const ScreenEdges& screen, float verticalDuration, float horizontalDuration) {
    // Each axis is scaled to 0..1 between its edges, so the top right corner waits both durations
    // in full. Opposite edges must differ, as their distance is the divisor.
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
