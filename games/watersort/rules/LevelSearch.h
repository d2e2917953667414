// A full search for a win over the board's real rules, blockers included: every pour ends at once, its reveal, key,
// completion, cover and chain with it. The level tool keeps only what it wins, and the proofs win every shipped level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/watersort/rules/Board.h"

namespace CoreKavo {

struct SearchResult {
    bool won = false;
    // Pours from the board searched, by tube id.
    std::vector<LevelDetailConfig::Step> steps;
    // Boards visited.
    int64_t nodes = 0;
    // The node budget ran out before an answer.
    bool gaveUp = false;
};

// Pours `from` into `to` and lets every animation end at once. False when the tap pours nothing.
bool PourAndSettle(WaterSortBoard& board, int from, int to);

// What the search tells boards apart by: each tube's layers, hidden positions and blockers, in board order.
std::string BoardKey(const WaterSortBoard& board);

// Depth first from the board as it stands, the greedy solver's favourite moves first, never visiting a board twice.
// The board is taken as settled: nothing pours, lifts or opens on it.
SearchResult SearchBoard(const WaterSortBoard& board, int64_t maxNodes);
// The same from the level's start.
SearchResult SearchLevel(const LevelDetailConfig& level, int64_t maxNodes);

} // namespace CoreKavo
