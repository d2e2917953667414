// A full search for a win over the board's real rules, blockers included: every pour ends at once, its reveal, key,
// completion, cover and chain with it. The level tool keeps only what it wins, and the proofs win every shipped level.
#pragma once

#include <cstdint>
#include <vector>

#include "games/watersort/rules/Board.h"

namespace CoreKavo {

struct SearchResult {
    bool won = false;
    // Pours from the level's start, by tube id.
    std::vector<LevelDetailConfig::Step> steps;
    // Boards visited.
    int64_t nodes = 0;
    // The node budget ran out before an answer.
    bool gaveUp = false;
};

// Pours `from` into `to` and lets every animation end at once. False when the tap pours nothing.
bool PourAndSettle(WaterSortBoard& board, int from, int to);

// Depth first, the greedy solver's favourite moves first, never visiting a board twice.
SearchResult SearchLevel(const LevelDetailConfig& level, int64_t maxNodes);

} // namespace CoreKavo
