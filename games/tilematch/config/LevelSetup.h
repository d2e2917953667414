// The level that an entry sets up, from the settings and the player's place: the record, its time and the tile of
// each detail. The game manager builds the pile from it; when there is nothing to build it logs why and goes home.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/rules/LevelPick.h"

namespace Match3 {

struct LevelPlace {
    int match3Level = 1;
    // A daily puzzle: the day of the month, and the normal level that the daily-puzzle feature chose.
    bool dpMode = false;
    int day = 1;
    int dpLevel = 0;
    StreakRun run;
    // The remote "level_segment" and "level_time" lists, parsed.
    std::vector<int> levelSeqment;
    std::vector<int> timeSeqment;
    // The saved shuffled pools of tile ids.
    std::vector<int> pool;
    std::vector<int> dpPool;
};

struct LevelSetup {
    const BaseLevelConfig* levelConfig = nullptr;
    // A normal or a streak record; the cash streak's session keeps its number, 0 for a daily puzzle of its own.
    bool isLevelConfig = false;
    int streakLevel = 0;
    float time = 0;
    // One a detail.
    std::vector<const TileConfig*> tiles;
};

// None, with the reason logged, when the record or a tile record is missing.
std::optional<LevelSetup> SetUpLevel(const Match3GameConfig& config, const LevelPlace& place, RandomStream& random);

} // namespace Match3
