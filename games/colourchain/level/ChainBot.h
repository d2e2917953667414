// A seeded player of the real rules, which proves the shipped levels: it draws chains, the board refills and
// collects, waves follow with their bonus moves, and the move limit ends it. No booster, no extra moves, no revive.
#pragma once

#include <cstdint>
#include <vector>

#include "games/colourchain/board/Board.h"
#include "games/colourchain/draw/DrawRules.h"
#include "games/colourchain/level/LevelData.h"
#include "games/colourchain/play/GameRules.h"

namespace ZMR {

struct BotResult {
    bool won = false;
    int movesUsed = 0;
    int movesLeft = 0;
    int wavesFinished = 0;
};

// The draw board's area in world units, centred on the origin.
inline constexpr Rect2 kDrawArea{-5.5f, -7, 11, 14};

// The chain that the bot draws on this board for these goals: the best-valued one of two or more pawns that a bounded
// search finds, as piece ids from its first pawn on; empty when there is none.
std::vector<int> ChooseChain(const Board& board, const IceGrid& ice, const std::vector<GameGoal>& goals);

// The stroke that joins `a` to `b` on the draw board past the finished lines: straight, else through one bend drawn
// from `random`; empty when no try finds one.
std::vector<Vec2> ChooseStroke(Vec2 a, Vec2 b, const std::vector<std::vector<Vec2>>& finishedLines,
                               RandomStream& random);

// The whole level from its first board, with the board's chance drawn from `seed`.
BotResult PlayLevel(const LevelData& level, uint64_t seed, const SpriteId& moneyIcon);

} // namespace ZMR
