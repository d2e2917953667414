/*
 * Answers each rule question from the flags in ModeRules, handing the work to the pair or triple
 * mode's own functions where they differ.
 */
#include "games/tilematch/rules/ModeRules.h"

#include "games/tilematch/rules/PairSegment.h"

namespace tilematch {

std::vector<int> DrawTiles(const ModeRules& mode, std::span<const Match3::DetailTile> details,
                           std::span<const int> pool, const std::vector<int>* unlocked) {
    // Only the pair draw receives unlocked; the triple draw ignores it.
    return mode.poolSkipsLocked ? Ziriz2::DrawSegmentTiles(details, pool, unlocked)
                                : Match3::DrawDetailTiles(details, pool);
}

bool EntryTakesLife(const ModeRules& mode, double protectionSecondsLeft) {
    return mode.entryTakesLife && Ziriz2::EntryTakesLife(protectionSecondsLeft);
}

bool TimeUpEnds(const ModeRules& mode, bool inGame) {
    return mode.timeUpAlways || inGame;
}

} // namespace tilematch
