/*
 * Plays a pair level without a scene, adding up the seconds it would take. Play sets up each
 * segment through the game's own rules, puts its tiles on a whole-number grid, and lets Clear
 * remove the pairs that ChoosePair picks. A segment that can't be set up or cleared ends the play
 * as lost; the level's time is compared once, at the end. WinningSeed repeats this over a few
 * seeds.
 */
#include "tools/tilematch/PairBot.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Random.h"
#include "games/tilematch/config/PairLevelSetup.h"
#include "games/tilematch/rules/PairEditor.h"
#include "games/tilematch/rules/PairSegment.h"
#include "games/tilematch/rules/PairSelection.h"
#include "games/tilematch/rules/Pile.h"

namespace Ziriz2::PairBot {
namespace {

// The seconds before the first tap: placed tiles have their own delay, while a random segment
// waits for the pour, which lasts longer with more tiles.
float Intro(const MatchGameConfig& config, const BaseLevelSegmentConfig& segment, bool first) {
    const float wait = SegmentStartWait(first, config.waitPlayDuration, true, 2.0f);
    if (!segment.isRandom) {
        return wait + PlacedPlayDelay(config.itemSpawnHorizontalDuration, config.itemSpawnVerticalDuration,
                                      config.itemSpawnSpeed);
    }
    // The pipe comes down, pours, and the pile settles flat.
    return wait + 1.5f + Match3::PourDuration(segment.GetTotalTile()) + 2.0f;
}

// Clears one segment's tiles; false when no free pair is left.
bool Clear(std::vector<Tile> tiles, bool poured, float& seconds) {
    while (!tiles.empty()) {
        const std::optional<std::pair<size_t, size_t>> best = ChoosePair(tiles, poured);
        if (!best) return false;
        // Two taps through the selection rule: the first selects, the second matches.
        const TouchedTile first{static_cast<int>(best->first), tiles[best->first].id};
        const TouchedTile second{static_cast<int>(best->second), tiles[best->second].id};
        if (TouchTile(false, std::nullopt, first, false).result != TouchResult::Selected) return false;
        if (TouchTile(false, first, second, false).result != TouchResult::Matched) return false;
        seconds += kSecondsPerPair;
        // The second index goes first: ChoosePair returns the lower index first, and erasing that
        // one would shift the other tile down by one.
        tiles.erase(tiles.begin() + static_cast<std::ptrdiff_t>(best->second));
        tiles.erase(tiles.begin() + static_cast<std::ptrdiff_t>(best->first));
    }
    return true;
}

} // namespace

Vec3 GridPlace(Vec3 local) {
    // Steps of 0.25 across and 0.2 up from a base of 0.1: (0.5, 0.5, -0.25) becomes (2, 2, -1).
    return {std::round(local.x / 0.25f), std::round((local.y - 0.1f) / 0.2f), std::round(local.z / 0.25f)};
}

std::optional<std::pair<size_t, size_t>> ChoosePair(std::span<const Tile> tiles, bool poured) {
    std::vector<Vec3> places;
    for (const Tile& tile : tiles) places.push_back(tile.place);
    // In a poured segment every tile counts as free.
    const auto free = [&](size_t i) { return poured || !IsCovered(places, tiles[i].place); };
    // Of the free pairs, the one that frees most tiles below it goes first.
    std::optional<std::pair<size_t, size_t>> best;
    // Below zero, so that a pair with nothing beneath it can still be chosen.
    int bestFreed = -1;
    for (size_t a = 0; a < tiles.size(); ++a) {
        if (!free(a)) continue;
        for (size_t b = a + 1; b < tiles.size(); ++b) {
            if (tiles[b].id != tiles[a].id || !free(b)) continue;
            int freed = 0;
            for (const Tile& tile : tiles) {
                // Counts the tiles one layer under either tile of the pair, wherever they lie
                // across, so pairs on top of full layers come first. The half-step tolerance
                // compares whole layers held as floats.
                if (std::abs(tile.place.y + 1 - tiles[a].place.y) < 0.5f ||
                    std::abs(tile.place.y + 1 - tiles[b].place.y) < 0.5f) {
                    ++freed;
                }
            }
            // On a tie the pair found first stays.
            if (freed > bestFreed) {
                bestFreed = freed;
                best = std::pair{a, b};
            }
        }
    }
    return best;
}

Result Play(const MatchGameConfig& config, const BaseLevelConfig& level, int playerLevel, bool daily, uint64_t seed) {
    // One stream shuffles the pool and then serves each segment in turn, so a segment's draw
    // depends on those before it.
    RandomStream random(seed);
    std::vector<int> pool = config.TileIds();
    random.Shuffle(pool);
    Result result;
    for (size_t s = 0; s < level.segments.size(); ++s) {
        const BaseLevelSegmentConfig& segment = level.segments[s];
        result.seconds += Intro(config, segment, s == 0);
        // The game's own set-up draws the faces and the places.
        const std::optional<std::vector<PairTile>> made =
            SetUpSegment(config, segment, playerLevel, daily, pool, random);
        if (!made) return result;
        std::vector<Tile> tiles;
        for (const PairTile& tile : *made) {
            tiles.push_back({tile.tile->tileID, GridPlace(tile.local)});
        }
        if (!Clear(std::move(tiles), segment.isRandom, result.seconds)) return result;
        // The last pair's flight and the second before the next segment.
        result.seconds += config.itemMatchMoveDuration + 1.0f;
    }
    result.won = result.seconds <= level.levelTime;
    return result;
}

uint64_t WinningSeed(const MatchGameConfig& config, const BaseLevelConfig& level, int playerLevel, bool daily) {
    // Seeds start at 1, which leaves 0 free to mean that none wins.
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        if (Play(config, level, playerLevel, daily, seed).won) return seed;
    }
    return 0;
}

} // namespace Ziriz2::PairBot
