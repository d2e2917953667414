/*
 * Turns a player's place into a level ready to build: a record is chosen first, then its time,
 * then one tile for each detail. The record is a daily puzzle, a normal level or a streak level,
 * and the routes meet at one null check. A missing record ends the set-up with a logged error and
 * an empty result, so the caller gets no half-filled setup. The result points into the settings'
 * own vectors and is valid only while those stay alive and unchanged.
 */
#include "games/tilematch/config/LevelSetup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "games/tilematch/rules/LevelList.h"
#include "games/tilematch/rules/TilePool.h"

namespace Match3 {

std::optional<LevelSetup> SetUpLevel(const Match3GameConfig& config, const LevelPlace& place, RandomStream& random) {
    LevelSetup setup;
    const std::vector<int> numbers = config.LevelNumbers();
    bool daily = false;
    if (place.dpMode) {
        const DailyPuzzleConfig* record = config.DailyPuzzle(place.day);
        if (!record) {
            Log::Error("[gameplay] no daily puzzle for day {}", place.day);
            return std::nullopt;
        }
        // A random puzzle borrows a normal record, so it takes the level-time rule and the normal
        // pool below; `daily` stays false for it.
        if (record->isRandom) {
            setup.levelConfig = config.NormalLevel(place.dpLevel);
            setup.isLevelConfig = true;
        } else {
            setup.levelConfig = record;
            daily = true;
        }
    } else {
        const int number = tilematch::LevelNumberToLoad(place.match3Level, place.levelSeqment,
                                                        static_cast<int>(numbers.size()), config.startLevelRepeat);
        const LevelChoice choice =
            GetLevel(number, place.match3Level, place.run, numbers, config.StreakLevelNumbers(), random);
        if (choice.list == LevelChoice::List::Normal) setup.levelConfig = &config.levelConfigs[size_t(choice.index)];
        if (choice.list == LevelChoice::List::Streak) {
            setup.levelConfig = &config.streakLevelConfigs[size_t(choice.index)];
        }
        setup.isLevelConfig = true;
    }
    if (!setup.levelConfig) {
        Log::Error("[gameplay] no level record for level {}", place.dpMode ? place.dpLevel : place.match3Level);
        return std::nullopt;
    }
    const BaseLevelConfig& level = *setup.levelConfig;
    if (setup.isLevelConfig) {
        // The cast holds because `isLevelConfig` is set only on the routes that take their record
        // from a `LevelConfig` list.
        const int number = static_cast<const LevelConfig&>(level).level;
        setup.streakLevel = number;
        // A streak record of a number that the list lacks keeps its own time.
        setup.time = tilematch::LevelTime(tilematch::kMatch3, numbers, number, place.timeSeqment, level.levelTime);
    } else {
        setup.time = level.levelTime;
    }
    // The order matters: `tiles[i]` is the tile of `levelDetails[i]`.
    const std::vector<int> ids = DrawDetailTiles(level.Tiles(), daily ? place.dpPool : place.pool);
    for (size_t i = 0; i < ids.size(); ++i) {
        const TileConfig* tile = config.Tile(ids[i]);
        if (!tile) {
            Log::Error("[gameplay] no tile record {} for detail {}", ids[i], i);
            return std::nullopt;
        }
        setup.tiles.push_back(tile);
    }
    return setup;
}

} // namespace Match3
