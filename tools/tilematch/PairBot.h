// A seeded player of the pair mode on its plain rules: it sets each segment up from a shuffled pool with the game's
// own set-up, which draws the faces and lays a placed segment's tiles on random places, and taps pairs of tiles that
// nothing covers, two taps a pair at a steady pace, counting the intro of each segment against the level's time. A
// poured pile is taken as reachable throughout, as the nudge after each match keeps it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "games/tilematch/config/MatchGameConfig.h"

namespace Ziriz2::PairBot {

// Seconds the bot needs for a pair.
inline constexpr float kSecondsPerPair = 1.5f;
inline constexpr int kSeeds = 24;

// A tile as the bot sees it: its face and its place in grid steps and layers.
struct Tile {
    int id = 0;
    Vec3 place;
};

// Back from a placed tile's local place in the basket to grid steps and layers.
Vec3 GridPlace(Vec3 local);
// The pair the bot taps next, its first tile first: of the pairs whose tiles nothing covers (on a poured pile every
// tile), the one that frees most tiles below it; none when no such pair is left.
std::optional<std::pair<size_t, size_t>> ChoosePair(std::span<const Tile> tiles, bool poured);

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
