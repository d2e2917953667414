/*
 * Works out the bank's level from the ids already used, so no separate level index has to be kept
 * in step with the list. NextLevel and AddCoins both go through CurrentLevel, which may itself
 * change the state when a cycle is complete.
 */
#include "games/tilematch/piggy/PiggyRules.h"

#include <algorithm>
#include <cmath>

namespace tilematch::piggy {

const Match3::PiggyConfig* CurrentLevel(std::span<const Match3::PiggyConfig> levels, PiggyState& state) {
    if (levels.empty()) return nullptr;
    for (const Match3::PiggyConfig& level : levels) {
        if (std::ranges::find(state.usedIds, level.id) == state.usedIds.end()) return &level;
    }
    state.value = 0;
    state.usedIds.clear();
    return &levels.front();
}

void NextLevel(std::span<const Match3::PiggyConfig> levels, PiggyState& state) {
    const Match3::PiggyConfig* current = CurrentLevel(levels, state);
    if (!current) return;
    state.usedIds.push_back(current->id);
    // The list is not empty here, so the second lookup finds a level. With levels 1 and 2 and
    // level 2 current, the ids become {1, 2}, the lookup clears them, and the bank restarts at
    // level 1's min.
    state.value = std::trunc(CurrentLevel(levels, state)->piggyValue.min);
}

bool AddCoins(std::span<const Match3::PiggyConfig> levels, PiggyState& state, int coins) {
    const Match3::PiggyConfig* current = CurrentLevel(levels, state);
    if (!current) return false;
    const float cap = std::trunc(current->piggyValue.max);
    if (state.value >= cap) return false;
    state.value = std::min(state.value + static_cast<float>(coins), cap);
    return true;
}

bool CanBuy(const Match3::PiggyConfig& level, float value) {
    return std::trunc(value) >= static_cast<float>(level.unlockValue);
}

float Fill(const Match3::PiggyConfig& level, float value) {
    const float span = level.piggyValue.max - level.piggyValue.min;
    // A level whose min is not below its max gives 0 instead of a division by zero. The result is
    // not clamped: a value under min comes out negative.
    return span > 0 ? (value - level.piggyValue.min) / span : 0;
}

} // namespace tilematch::piggy
