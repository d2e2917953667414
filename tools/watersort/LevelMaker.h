// Makes water-sort levels from their numbers, deterministically, and keeps one only when the full search over the
// real rules wins it within the node budget that the proofs use too.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "games/watersort/rules/LevelSearch.h"

namespace CoreKavo::maker {

// The most boards that the search of one level may visit.
inline constexpr int64_t kSearchNodes = 20000;
// Levels 1 to 4 are a case of their own: RecipeOf returns early for them, so they carry no
// blockers, and MakeLevel gives them the hint and leaves their tubes in filling order.
inline constexpr int kTutorialLevels = 4;
inline constexpr int kLevels = 150;
// Where each blocker arrives alone, before the levels mix them.
inline constexpr int kFirstHidden = 5;
inline constexpr int kFirstKey = 16;
inline constexpr int kFirstCover = 28;
inline constexpr int kFirstPlaceLock = 40;
inline constexpr int kMixedFrom = 52;

// What RecipeOf asks for and MakeLevel builds. The hidden, keys and covers numbers are upper
// limits, since MakeLevel stops when suitable tubes run out, and two hidden draws can land on the
// same layer.
struct Recipe {
    int colours = 3;
    int empties = 2;
    int hidden = 0;
    int keys = 0;
    int covers = 0;
    bool placeLock = false;
    Difficulty difficulty = Difficulty::Normal;
};

inline Recipe RecipeOf(int level) {
    Recipe recipe;
    if (level <= kTutorialLevels) {
        recipe.colours = level <= 2 ? 2 : 3;
        recipe.difficulty = Difficulty::Easy;
        return recipe;
    }
    // Multiples of 10 are also multiples of 5, so superHard is settled first and shuts out hard;
    // the two bonuses on the colour count below never add up.
    const bool superHard = level % 10 == 0;
    const bool hard = !superHard && level % 5 == 0;
    recipe.difficulty = superHard ? Difficulty::SuperHard : hard ? Difficulty::Hard : Difficulty::Normal;
    // Levels 5 to 11 are labelled more gently, 5 and 10 as Normal and the rest as Easy, but the
    // extra colours still apply: level 10 has 3 + 0 + 2 = 5.
    if (level < 12) recipe.difficulty = hard || superHard ? Difficulty::Normal : Difficulty::Easy;
    // One more colour every 14 levels, capped at 9 before the bonus. Level 60 gets 3 + 56 / 14 =
    // 7, plus 2, so 9; level 150 reaches the cap and gets 11. The sum must stay within the palette
    // of twelve that MakeLevel indexes.
    recipe.colours = std::min(3 + (level - kTutorialLevels) / 14, 9) + (hard ? 1 : 0) + (superHard ? 2 : 0);
    // The condition covers the whole chain, so one empty tube is left only at levels 80, 100, 120
    // and 140.
    recipe.empties = level > 70 && (hard || superHard) && level % 20 == 0 ? 1 : 2;
    const bool mixed = level >= kMixedFrom;
    // Each blocker shows alone in its first band, then the later levels mix them.
    if (level >= kFirstHidden && (level < kFirstKey || mixed || level % 3 == 0)) {
        recipe.hidden = std::min(2 + level / 12 + (superHard ? 3 : 0), 2 * recipe.colours);
    }
    if (level >= kFirstKey && level < kFirstCover) recipe.keys = 1;
    if (level >= kFirstCover && level < kFirstPlaceLock) recipe.covers = 1;
    if (level >= kFirstPlaceLock && level < kMixedFrom) recipe.placeLock = true;
    // The remainders overlap on purpose of mixing: level 58 gets a key and a place lock but no
    // cover, level 60 a key and a cover but no place lock, and level 120 two keys and two covers.
    if (mixed) {
        recipe.keys = level % 2 == 0 ? 1 + (level > 100 ? 1 : 0) : 0;
        recipe.covers = level % 3 != 1 ? 1 + (level > 110 && superHard ? 1 : 0) : 0;
        recipe.placeLock = level % 4 == 2;
    }
    if (level >= kFirstHidden && level < kFirstKey) recipe.hidden = std::max(recipe.hidden, 2);
    return recipe;
}

// Index of a layer below its tube's top, or of any tube, drawn from the stream.
inline int Draw(RandomStream& random, int count) {
    // A count of zero or less gives 0 without touching the stream. Callers use the result as an
    // index, so it has to stay below count.
    return count <= 0 ? 0 : random.Range(0, count);
}

// One stream feeds every choice, so a number and an attempt always give the same level. Adding,
// removing or reordering a draw shifts all the draws after it and so changes the levels. The
// result is only a candidate: ProblemOf and the search decide whether it is kept.
inline LevelDetailConfig MakeLevel(int number, int attempt) {
    // Level 1 starts from 104730 on attempt 0 and from 112649 on attempt 1. Within levels 1 to 150
    // no two pairs of number and attempt share a seed.
    RandomStream random(static_cast<uint64_t>(number) * 104729 + static_cast<uint64_t>(attempt) * 7919 + 1);
    const Recipe recipe = RecipeOf(number);
    LevelDetailConfig level;
    level.id = number;
    level.UpdateName();
    level.difficulty = recipe.difficulty;
    level.showHint = number <= kTutorialLevels;

    // Colours are drawn from the palette's twelve, so levels don't all look alike.
    std::vector<int> palette{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    random.Shuffle(palette);
    std::vector<int> pool;
    for (int c = 0; c < recipe.colours; ++c) pool.insert(pool.end(), kMaxCapacity, palette[static_cast<size_t>(c)]);
    std::vector<int> lockedLayers;
    if (recipe.placeLock) {
        const int colour = palette[static_cast<size_t>(Draw(random, recipe.colours))];
        const int layers = 1 + Draw(random, 2);
        for (int k = 0; k < layers; ++k) {
            // The locked layers are taken out of the pool, not added to it, so the colour still
            // has kMaxCapacity layers over the whole board.
            pool.erase(std::ranges::find(pool, colour));
            lockedLayers.push_back(colour);
        }
    }
    random.Shuffle(pool);
    // Tubes fill from the bottom up, the last layer being the top. When a place lock has taken
    // layers, the last tube comes out short: 11 layers make tubes of 4, 4 and 3.
    for (size_t next = 0; next < pool.size();) {
        TubeData& tube = level.tubes.emplace_back();
        for (int k = 0; k < kMaxCapacity && next < pool.size(); ++k) tube.waterDatas.emplace_back(pool[next++]);
    }
    const int filled = static_cast<int>(level.tubes.size());
    if (recipe.placeLock) {
        TubeData& tube = level.tubes.emplace_back();
        tube.isPlaceLocked = true;
        for (const int colour : lockedLayers) tube.waterDatas.emplace_back(colour);
    }
    for (int e = 0; e < recipe.empties; ++e) level.tubes.emplace_back();
    // The place-locked tube goes somewhere among the others.
    std::vector<size_t> order(level.tubes.size());
    // The shuffle has to come before the blockers, because lockTubes stores board positions that a
    // later move would make wrong.
    for (size_t k = 0; k < order.size(); ++k) order[k] = k;
    if (number > kTutorialLevels) random.Shuffle(order);
    std::vector<TubeData> shuffled;
    for (const size_t k : order) shuffled.push_back(level.tubes[k]);
    level.tubes = std::move(shuffled);

    // Positions of the tubes that may carry blockers. Two layers are the least that leaves one
    // below the top to hide and one above the bottom for a key.
    std::vector<int> full;
    for (size_t t = 0; t < level.tubes.size(); ++t) {
        const TubeData& tube = level.tubes[t];
        if (!tube.isPlaceLocked && tube.waterDatas.size() >= 2) full.push_back(static_cast<int>(t));
    }
    for (int h = 0; h < recipe.hidden && !full.empty(); ++h) {
        TubeData& tube = level.tubes[static_cast<size_t>(full[static_cast<size_t>(Draw(random, Count(full)))])];
        // Leaving out the top gives indices 0 to 2 in a tube of four, so the top layer is never
        // hidden, as ProblemOf demands.
        const int below = static_cast<int>(tube.waterDatas.size()) - 1;
        tube.waterDatas[static_cast<size_t>(Draw(random, below))].isHidden = true;
    }
    random.Shuffle(full);
    // Keys and covers both take tubes from this one running index, so no tube is given two of the
    // roles key, chain and cover. With five tubes, two keys use four and leave one for a cover.
    size_t used = 0;
    for (int k = 0; k < recipe.keys && used + 2 <= full.size(); ++k) {
        TubeData& keyTube = level.tubes[static_cast<size_t>(full[used++])];
        const int chained = full[used++];
        TubeData& chainTube = level.tubes[static_cast<size_t>(chained)];
        // Any layer but the bottom one: 1 to 3 in a tube of four.
        const int layer = 1 + Draw(random, static_cast<int>(keyTube.waterDatas.size()) - 1);
        keyTube.hasKey = true;
        keyTube.keyId = k % 3;
        keyTube.waterDatas[static_cast<size_t>(layer)].hasKey = true;
        // The key layer names its chained tube by board position, while keyId and keyUnlockChainId
        // carry the same number on both tubes.
        keyTube.waterDatas[static_cast<size_t>(layer)].lockTubes = {chained};
        chainTube.isChainLocked = true;
        chainTube.keyUnlockChainId = k % 3;
    }
    for (int k = 0; k < recipe.covers && used < full.size(); ++k) {
        TubeData& tube = level.tubes[static_cast<size_t>(full[used++])];
        std::vector<int> absent;
        for (int c = 0; c < recipe.colours; ++c) {
            const int colour = palette[static_cast<size_t>(c)];
            if (std::ranges::none_of(tube.waterDatas, [&](const WaterData& w) { return w.colorId == colour; })) {
                absent.push_back(colour);
            }
        }
        // A tube can hold every colour of the level, for example four different layers at level
        // 28, which has four colours. No colour is then left to lift a cover, so the tube is
        // passed over and the level has one cover fewer.
        if (absent.empty()) continue;
        tube.isCovered = true;
        tube.uncoverColorId = absent[static_cast<size_t>(Draw(random, Count(absent)))];
    }
    // Ids are given after the shuffle, so that an id equals the board position that lockTubes
    // refers to.
    for (size_t t = 0; t < level.tubes.size(); ++t) {
        level.tubes[t].id = static_cast<int>(t);
        level.tubes[t].UpdateName();
    }
    (void)filled;
    return level;
}

// The content rules of a shipped level; empty when it keeps them all.
inline std::string ProblemOf(const LevelDetailConfig& level, int totalTubes) {
    if (!level.IsValidLevel().first) return "a colour not in fours";
    // Reaching the cap is already refused: with a cap of 15, a level may have 14 tubes at most.
    if (static_cast<int>(level.tubes.size()) >= totalTubes) return "as many tubes as the cap";
    bool anyKey = false;
    for (const TubeData& tube : level.tubes) {
        if (tube.waterDatas.size() > static_cast<size_t>(kMaxCapacity)) return "more than four layers";
        if (!tube.waterDatas.empty() && tube.waterDatas.back().isHidden) return "a hidden top";
        if ((tube.isCovered || tube.isChainLocked) && tube.waterDatas.empty())
            return "an empty covered or chained tube";
        if (tube.hasKey != (tube.KeyLayerIndex() >= 0)) return "a key flag without its key layer";
        for (const WaterData& layer : tube.waterDatas) {
            for (const int lock : layer.lockTubes) {
                // The range is tested before the position is used as an index, so a bad lock
                // number is reported and never read through.
                if (lock < 0 || lock >= static_cast<int>(level.tubes.size()) ||
                    !level.tubes[static_cast<size_t>(lock)].isChainLocked) {
                    return "a lock tube that is no chained board position";
                }
            }
        }
        anyKey = anyKey || tube.hasKey;
        if (tube.isCovered) {
            const int colour = tube.uncoverColorId;
            if (std::ranges::any_of(tube.waterDatas, [&](const WaterData& w) { return w.colorId == colour; })) {
                return "a cover whose colour lies under it";
            }
        }
    }
    // The last checks need a built board. The random fill can put four layers of one colour in a
    // tube, which would hand the player a finished tube.
    WaterSortBoard board;
    board.Build(level);
    if (board.CheckIsLevelCompleted()) return "won at the start";
    for (const TubeModel& tube : board.Tubes()) {
        if (tube.IsTubeCompleted()) return "a complete tube at the start";
    }
    return {};
}

} // namespace CoreKavo::maker
