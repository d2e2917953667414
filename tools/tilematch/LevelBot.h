// The triple mode's level bot: it plays a level on the mode's tray rules, every object of the pile within reach,
// at a seeded pace, and says whether it clears the pile within the level's time without a booster or a continue.
// Its choice of a tap stands apart, for the bots that play the real pile.
#pragma once

#include <numeric>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/rules/Pile.h"
#include "games/tilematch/rules/TilePool.h"
#include "games/tilematch/rules/Tray.h"

namespace Match3::LevelBot {

inline constexpr int kSeeds = 4;
// The default tray, "7-1".
inline constexpr int kPlayableSlots = 6;

struct Result {
    bool won = false;
    int taps = 0;
    // Of the level's time, from the start of play to the last tap.
    float seconds = 0;
};

// The pool of a new player: every tile id, shuffled by the seed, as the save record shuffles it.
inline std::vector<int> NewPlayerPool(std::span<const int> tileIds, uint64_t seed) {
    std::vector<int> pool(tileIds.begin(), tileIds.end());
    RandomStream random(seed * 104729 + 17);
    random.Shuffle(pool);
    return pool;
}

// The object to tap among those a finger can reach, given by their tiles, or none: never one that would leave the
// tray unable to finish some tile; among the safe taps a seeded choice, four in five times among those that finish a
// triple when there are any.
inline std::optional<size_t> ChooseTap(std::span<const int> tilesInReach, const TrayModel& tray, int matchAmount,
                                       RandomStream& random, int playableSlots = kPlayableSlots) {
    std::vector<size_t> finishing;
    std::vector<size_t> safe;
    for (size_t i = 0; i < tilesInReach.size(); ++i) {
        const int inTray = tray.CountOf(tilesInReach[i]);
        if (inTray + 1 == matchAmount) {
            finishing.push_back(i);
            continue;
        }
        // After the tap some tile in the tray must still be finishable in the free slots.
        const int count = tray.Count() + 1;
        if (count >= playableSlots) continue;
        bool finishable = matchAmount - (inTray + 1) <= playableSlots - count;
        for (const TrayObject& object : tray.Objects()) {
            finishable = finishable || matchAmount - tray.CountOf(object.tileId) <= playableSlots - count;
        }
        if (finishable) safe.push_back(i);
    }
    const std::vector<size_t>& choices = !finishing.empty() && random.Unit() < 0.8f ? finishing : safe;
    const std::vector<size_t>& taken = choices.empty() ? finishing : choices;
    if (taken.empty()) return std::nullopt;
    return taken[random.Index(taken.size())];
}

// Plays one level, every object within reach, at 0.7 to 1.3 s a tap plus a little more the more kinds the pile
// still holds.
inline Result Play(const BaseLevelConfig& level, std::span<const int> pool, int matchAmount, uint64_t seed,
                   int playableSlots = kPlayableSlots) {
    RandomStream random(seed);
    const std::vector<DetailTile> details = level.Tiles();
    const std::vector<int> tiles = DrawDetailTiles(details, pool);
    std::vector<int> pile;
    for (size_t d = 0; d < details.size(); ++d) {
        if (tiles[d] < 0) return {};
        for (int i = 0; i < details[d].amount; ++i) pile.push_back(tiles[d]);
    }
    TrayModel tray(matchAmount);
    Result result;
    int key = 0;
    while (!pile.empty()) {
        std::vector<int> kinds;
        for (const int tile : pile) {
            if (std::ranges::find(kinds, tile) == kinds.end()) kinds.push_back(tile);
        }
        const std::optional<size_t> pick = ChooseTap(pile, tray, matchAmount, random, playableSlots);
        if (!pick) return result;
        result.seconds += random.Range(0.7f, 1.3f) + 0.02f * static_cast<float>(kinds.size());
        ++result.taps;
        const TrayInsert insert = tray.Insert(key++, pile[*pick], playableSlots);
        pile.erase(pile.begin() + static_cast<std::ptrdiff_t>(*pick));
        if (!insert.triple.empty()) tray.SettleSlots();
        if (insert.full) return result;
    }
    result.won = tray.Count() == 0 && result.seconds <= level.levelTime;
    return result;
}

// Whether one of the seeds wins the level; the seed, or 0.
inline uint64_t WinningSeed(const BaseLevelConfig& level, std::span<const int> tileIds, int matchAmount) {
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        if (Play(level, NewPlayerPool(tileIds, seed), matchAmount, seed).won) return seed;
    }
    return 0;
}

} // namespace Match3::LevelBot
