// The pair mode's level that an entry sets up: the record and its time, then each segment's tiles with their
// pictures, names and places. The game manager builds from it; when there is nothing to build it logs why and goes
// home.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/rules/LevelPick.h"

namespace Ziriz2 {

struct PairLevelPlace {
    // The player's pair-mode level, from 1.
    int matchLevel = 1;
    // A daily puzzle: the day of the month, and the normal level that the daily-puzzle feature chose.
    bool dpMode = false;
    int day = 1;
    int dpLevel = 0;
    Match3::StreakRun run;
    // The remote "level_segment" and "level_time" lists, parsed.
    std::vector<int> levelSeqment;
    std::vector<int> timeSeqment;
};

struct PairLevelSetup {
    const BaseLevelConfig* levelConfig = nullptr;
    // A normal or a streak record; the cash streak's session keeps its number, 0 for a daily puzzle of its own.
    bool isLevelConfig = false;
    int streakLevel = 0;
    float time = 0;
};

// None, with the reason logged, when the record is missing.
std::optional<PairLevelSetup> SetUpPairLevel(const MatchGameConfig& config, const PairLevelPlace& place,
                                             RandomStream& random);

struct PairTile {
    const TileConfig* tile = nullptr;
    // The picture's name + "_" + the tile's place in its detail, which the driver taps.
    std::string name;
    // A placed tile's local place in the basket.
    Vec3 local{0, 0, 0};
};

// The tiles of a segment, detail by detail, drawn from `pool` (the daily pool in a daily puzzle, which opens every
// id) and laid on places of `listPos` drawn without repeat. None, with the reason logged, when a tile record or a
// place is missing.
std::optional<std::vector<PairTile>> SetUpSegment(const MatchGameConfig& config, const BaseLevelSegmentConfig& segment,
                                                  int matchLevel, bool daily, const std::vector<int>& pool,
                                                  RandomStream& random);

} // namespace Ziriz2
