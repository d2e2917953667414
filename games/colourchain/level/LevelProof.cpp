/*
 * Has the chain bot play levels under fixed seeds to decide whether they can be won, and searches
 * for a move limit on that basis. ProveLevel gives the verdict, and FitMoves measures the moves
 * needed, then tries limits until ProveLevel agrees.
 */
#include "games/colourchain/level/LevelProof.h"

#include <algorithm>
#include <cmath>

#include "games/colourchain/level/ChainBot.h"

namespace ZMR {
namespace {

// Generation runs on a multiple of the play seed, so the two streams start apart: seed 2 builds
// the level from 15838 and plays it with 2.
std::shared_ptr<LevelData> Generated(const RandomLevelConfig& made, int seed) {
    RandomStream random(static_cast<uint64_t>(seed) * 7919);
    return made.CreateRandomLevelConfig(random);
}

} // namespace

std::optional<int> WinningSeed(const LevelData& level) {
    for (int seed = 1; seed <= kProofSeeds; ++seed) {
        if (PlayLevel(level, static_cast<uint64_t>(seed), kMoneyIcon).won) return seed;
    }
    return std::nullopt;
}

// One win is enough for an authored level, while a template fails at the first seed that makes no
// level or loses.
bool ProveLevel(const LevelData& level) {
    const auto* made = dynamic_cast<const RandomLevelConfig*>(&level);
    if (!made) return WinningSeed(level).has_value();
    for (int seed = 1; seed <= kTemplateSeeds; ++seed) {
        const std::shared_ptr<LevelData> played = Generated(*made, seed);
        if (!played || !PlayLevel(*played, static_cast<uint64_t>(seed), kMoneyIcon).won) return false;
    }
    return true;
}

// Works on the caller's level: the limit found stays in it, and after a failure the last limit
// tried stays instead.
std::optional<int> FitMoves(LevelData& level, float spare, int extra) {
    level.levelConditionConfigs = {{LevelCondition::MOVE, 300}};
    const auto* made = dynamic_cast<const RandomLevelConfig*>(&level);
    int needed = 0;
    if (made) {
        for (int seed = 1; seed <= kTemplateSeeds; ++seed) {
            const std::shared_ptr<LevelData> played = Generated(*made, seed);
            if (!played) return std::nullopt;
            const BotResult result = PlayLevel(*played, static_cast<uint64_t>(seed), kMoneyIcon);
            if (!result.won) return std::nullopt;
            // A template needs the largest count, as all its levels must pass; an authored level
            // needs the smallest, as one winning seed will do.
            needed = std::max(needed, result.movesUsed);
        }
    } else {
        // 1000 stands for "no win yet" and is tested after the loop.
        needed = 1000;
        for (int seed = 1; seed <= kProofSeeds; ++seed) {
            const BotResult result = PlayLevel(level, static_cast<uint64_t>(seed), kMoneyIcon);
            if (result.won) needed = std::min(needed, result.movesUsed);
        }
        if (needed == 1000) return std::nullopt;
    }
    // With needed 20, spare 1.25 and extra 3 the search starts at max(23, 25) = 25 and gives up
    // after 53. A spare that puts the start above that bound yields none without a try.
    for (int moves = std::max(needed + extra, static_cast<int>(std::ceil(static_cast<float>(needed) * spare)));
         moves <= needed * 2 + extra + 10; ++moves) {
        level.levelConditionConfigs = {{LevelCondition::MOVE, moves}};
        if (ProveLevel(level)) return moves;
    }
    return std::nullopt;
}

} // namespace ZMR
