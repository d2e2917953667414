// What makes a level shippable: an authored level is won by the chain bot with one of the seeds 1 to 4; a random
// template is won on every level that it makes from the seeds 1 to 12, each played with its own seed.
#pragma once

#include <optional>

#include "games/colourchain/level/LevelData.h"

namespace ZMR {

inline constexpr int kProofSeeds = 4;
inline constexpr int kTemplateSeeds = 12;
inline constexpr const char* kMoneyIcon = "games/colourchain/money";

// The seed that wins an authored level, or none.
std::optional<int> WinningSeed(const LevelData& level);
bool ProveLevel(const LevelData& level);
// A move limit of `spare` times the moves the bot needed, and at least `extra` more, which the proof then passes;
// none when no seed wins even with moves to spare.
std::optional<int> FitMoves(LevelData& level, float spare, int extra = 0);

} // namespace ZMR
