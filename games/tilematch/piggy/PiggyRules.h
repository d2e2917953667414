// The piggy bank's cycle: its levels in list order, each used once, the value it starts from, its cap and when the
// safe can be bought. The state is what the save record keeps.
#pragma once

#include <span>
#include <vector>

#include "games/tilematch/config/Match3GameConfig.h"

namespace tilematch::piggy {

struct PiggyState {
    float value = 0;
    // The levels used in this cycle, bought or expired, in order.
    std::vector<int> usedIds;
};

// The first level not used in this cycle. When all are used a new cycle starts: the bank empties and the first level
// is current again. Null for an empty list.
const Match3::PiggyConfig* CurrentLevel(std::span<const Match3::PiggyConfig> levels, PiggyState& state);

// A purchase or a day gone by: the level is used, and the bank restarts at the next level's whole `min`.
void NextLevel(std::span<const Match3::PiggyConfig> levels, PiggyState& state);

// Adds coins up to the level's whole `max`; a full bank takes none. Whether anything changed.
bool AddCoins(std::span<const Match3::PiggyConfig> levels, PiggyState& state, int coins);

// The safe is on sale once the whole value reaches the level's unlock value.
bool CanBuy(const Match3::PiggyConfig& level, float value);

// The bar's fill between `min` and `max`.
float Fill(const Match3::PiggyConfig& level, float value);

} // namespace tilematch::piggy
