/*
 * Decides what a touch does, how a matched pair meets, and when and how large a super match is.
 * The functions work on plain values and leave the selection, the tile list and the sounds to the
 * caller. Only the combo meter keeps state, and its running flag stays set from the filling `Add`
 * until `Reset`.
 */
#include "games/tilematch/rules/PairSelection.h"

#include <algorithm>
#include <cmath>

namespace Ziriz2 {

Touch TouchTile(bool isMatch, std::optional<TouchedTile> selected, std::optional<TouchedTile> tile, bool isHold) {
    Touch touch;
    if (isMatch) return touch;
    touch.newTile = tile && (!selected || selected->key != tile->key);
    touch.raisesSelect = true;
    if (!tile) {
        touch.result = TouchResult::Cleared;
        if (selected) touch.sound = "mahjong_uncheck";
        return touch;
    }
    // The drag test comes before the key and id tests, so dragging onto the selected tile or onto
    // its partner still gives `Selected`.
    if (isHold || !selected) {
        touch.result = TouchResult::Selected;
        touch.sound = "tap_object";
    } else if (selected->key == tile->key) {
        touch.result = TouchResult::Released;
        touch.sound = "mahjong_uncheck";
    } else if (selected->id == tile->id) {
        touch.result = TouchResult::Matched;
        touch.sound = "tap_object";
    } else {
        touch.result = TouchResult::Wrong;
        touch.sound = "mahjong_wrong";
    }
    return touch;
}

MatchSide ChooseSide(Vec3 tile, Vec3 point, MatchSide other) {
    if (other == MatchSide::Left) return MatchSide::Right;
    if (other == MatchSide::Right) return MatchSide::Left;
    // Two tiles at the same point as the match point's tie-breaks fall through to the right.
    const bool left = tile.x < point.x || (tile.x == point.x && tile.z > point.z) ||
                      (tile.x == point.x && tile.z == point.z && tile.y > point.y);
    return left ? MatchSide::Left : MatchSide::Right;
}

Vec3 MatchPoint(Vec3 first, Vec3 second) {
    return (first + second) * 0.5f + Vec3{0, 1, 0};
}

std::vector<size_t> TilesToNudge(std::span<const TileLie> tiles, bool poured) {
    std::vector<size_t> marked;
    if (!poured || tiles.size() > 10) return marked;
    // A tilt of 15 degrees gives 75 and counts as flat, one of 25 gives 65 and does not; upside
    // down, 180 gives 90.
    const auto flat = [](const TileLie& tile) { return std::abs(90 - Angle(Vec3{0, 1, 0}, tile.up)) > 70; };
    const auto overlap = [](const TileLie& a, const TileLie& b) {
        const float dx = a.position.x - b.position.x;
        const float dz = a.position.z - b.position.z;
        return std::sqrt(dx * dx + dz * dz) < 0.15f;
    };
    // Writing the bound as i + 1 keeps an empty list from wrapping the unsigned size below zero.
    for (size_t i = 0; i + 1 < tiles.size(); ++i) {
        for (size_t j = i + 1; j < tiles.size(); ++j) {
            if (!overlap(tiles[i], tiles[j]) || !flat(tiles[i]) || !flat(tiles[j])) continue;
            // At equal heights the later tile is chosen.
            const size_t candidate = tiles[i].position.y > tiles[j].position.y ? i : j;
            if (std::ranges::find(marked, candidate) == marked.end()) marked.push_back(candidate);
            // Ends the search for this i even when the candidate was already marked.
            break;
        }
    }
    return marked;
}

bool ComboMeter::Add(float value, float now, float maxPoint) {
    // Points that arrive during a super match are dropped, so the start is reported once per
    // filling.
    if (doingSuperMatch) return false;
    timeLastAdd = now;
    progress = std::min(maxPoint, progress + value);
    if (progress < maxPoint) return false;
    doingSuperMatch = true;
    return true;
}

bool ComboMeter::Reset() {
    const bool stopped = doingSuperMatch;
    doingSuperMatch = false;
    progress = 0;
    timeLastAdd = 0;
    return stopped;
}

int SuperMatchPairs(int superMatchPairCount, int tilesLeft) {
    // With 7 tiles left and a count of 5, 3.5 rounds up to 4, one more than the whole pairs there;
    // `PairOf` answers none when a pick has no partner.
    const float pairs = std::min(static_cast<float>(superMatchPairCount), static_cast<float>(tilesLeft) * 0.5f);
    return std::max(0, static_cast<int>(std::ceil(pairs)));
}

float SuperMatchInterval(float superMatchTime, int superMatchPairCount) {
    return superMatchTime / static_cast<float>(superMatchPairCount);
}

std::optional<std::pair<size_t, size_t>> PairOf(std::span<const int> ids, size_t pick) {
    if (pick >= ids.size()) return std::nullopt;
    for (size_t other = 0; other < ids.size(); ++other) {
        // The partner may lie before the pick: ids {4, 7, 4} with pick 2 give {2, 0}.
        if (other != pick && ids[other] == ids[pick]) return std::pair{pick, other};
    }
    return std::nullopt;
}

} // namespace Ziriz2
