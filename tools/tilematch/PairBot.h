// A seeded player of the pair mode on its plain rules: it sets each segment up from a shuffled pool with the game's
// own set-up, which draws the faces and lays a placed segment's tiles on random places, and taps pairs of tiles that
// nothing covers, two taps a pair at a steady pace, counting the intro of each segment against the level's time. A
// poured pile is taken as reachable throughout, as the nudge after each match keeps it.
#pragma once

#include <cstdint>

#include "games/tilematch/config/MatchGameConfig.h"

namespace Ziriz2::PairBot {

// Seconds the bot needs for a pair.
inline constexpr float kSecondsPerPair = 1.5f;
inline constexpr int kSeeds = 24;

struct Result {
    bool won = false;
    float seconds = 0;
};

// Plays `level` at player level `playerLevel` (which opens the tile packs; a daily puzzle opens every tile) with
// `seed`.
Result Play(const MatchGameConfig& config, const BaseLevelConfig& level, int playerLevel, bool daily, uint64_t seed);
// The first seed from 1 to kSeeds that clears the level in time; 0 when none does.
uint64_t WinningSeed(const MatchGameConfig& config, const BaseLevelConfig& level, int playerLevel, bool daily = false);

} // namespace Ziriz2::PairBot
