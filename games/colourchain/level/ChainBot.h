// A seeded player of the real rules, which proves the shipped levels: it draws chains, the board refills and
// collects, waves follow with their bonus moves, and the move limit ends it. No booster, no extra moves, no revive.
#pragma once

#include <cstdint>

#include "games/colourchain/draw/DrawRules.h"
#include "games/colourchain/level/LevelData.h"

namespace ZMR {

struct BotResult {
    bool won = false;
    int movesUsed = 0;
    int movesLeft = 0;
    int wavesFinished = 0;
};

// The draw board's area in world units, centred on the origin.
inline constexpr Rect2 kDrawArea{-5.5f, -7, 11, 14};

// The whole level from its first board, with the board's chance drawn from `seed`.
BotResult PlayLevel(const LevelData& level, uint64_t seed, const SpriteId& moneyIcon);

} // namespace ZMR
