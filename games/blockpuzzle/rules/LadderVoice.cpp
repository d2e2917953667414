/*
 * Maps a rung of the ladder to its third, using the bounds of the money mode, and to an index into
 * a list of challenge lines.
 */
#include "games/blockpuzzle/rules/LadderVoice.h"

#include <array>

namespace tevrinquass::LadderVoice {

namespace {

// The last rung of each third, by ladder: 9, 12 and 15 rungs.
std::array<int, 3> Bounds(MoneyModeEnum mode) {
    switch (mode) {
        case MoneyModeEnum::M500K:
            return {2, 5, 8};
        case MoneyModeEnum::M1M:
            return {3, 7, 11};
        case MoneyModeEnum::M5M:
        case MoneyModeEnum::M10M:
            return {4, 9, 14};
    }
    return {4, 9, 14};
}

} // namespace

int GetCurrentPosOfMilestone(MoneyModeEnum mode, int d) {
    const std::array<int, 3> bounds = Bounds(mode);
    // With bounds 2, 5, 8, rung 4 gives 2 and rung 8 gives 3; rung 9 passes both tests and falls
    // to 1.
    if (d > bounds[0] && d <= bounds[1]) return 2;
    if (d > bounds[1] && d <= bounds[2]) return 3;
    return 1;
}

int ChallengeIndex(int currentStreak, int maxIndex, int count) {
    if (count < 1) return -1;
    // With 5 lines, rung 3 takes index 3 and rung 7 is held at 4.
    if (currentStreak >= maxIndex || currentStreak >= count) return count - 1;
    return currentStreak < 0 ? 0 : currentStreak;
}

} // namespace tevrinquass::LadderVoice
