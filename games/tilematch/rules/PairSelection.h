// The pair mode's touches and pairs in numbers: what a touch on a tile or on the floor does, the side from which
// each tile of a pair flies in, which flat tiles lying on others are nudged aside, and the combo meter with the size
// of its super match.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/maths/Vectors.h"

namespace Ziriz2 {

// A tile as a touch sees it: its place in the segment's list and its tile id.
struct TouchedTile {
    int key = 0;
    int id = 0;
};

enum class TouchResult {
    // A pair was just matched and the finger is still down.
    Ignored,
    // The tile becomes the selection; any earlier one is released.
    Selected,
    // The selected tile was touched again and is released.
    Released,
    // The tile pairs with the selection.
    Matched,
    // Another id: the tile becomes the selection and the combo meter empties.
    Wrong,
    // The floor: any selection is released.
    Cleared,
};

struct Touch {
    TouchResult result = TouchResult::Ignored;
    // Empty for none.
    std::string_view sound;
    // A touch on a tile other than the selection buzzes and tells the tutorial.
    bool newTile = false;
    // Every touch that is not ignored tells the tiles whom it selected.
    bool raisesSelect = false;
};

// A touch on `tile` (none: the floor) with `selected` held; `isHold` when the finger was dragged onto it, which
// moves the selection but never matches.
Touch TouchTile(bool isMatch, std::optional<TouchedTile> selected, std::optional<TouchedTile> tile, bool isHold);

enum class MatchSide { Left = 0, Right = 1, None = 2 };

// The side a tile at `tile` takes towards the match point: opposite to `other` for the second tile; for the first,
// left when it lies left of the point, or level with it and further back, or level both ways and higher.
MatchSide ChooseSide(Vec3 tile, Vec3 point, MatchSide other);
// Where the pair meets: above the midpoint of the two tiles by one.
Vec3 MatchPoint(Vec3 first, Vec3 second);

struct TileLie {
    Vec3 position;
    // The tile's own up axis in the world.
    Vec3 up{0, 1, 0};
};

// The tiles (places in `tiles`) that the check after a match nudges aside: only in a poured segment with at most 10
// tiles left; for each tile the first later one that overlaps it within 0.15 in x-z with both lying flat (within 20
// degrees of up or down), the higher of the two, each once.
std::vector<size_t> TilesToNudge(std::span<const TileLie> tiles, bool poured);

// The combo meter: points from player and hint pairs up to `comboMaxPoint`, full starting a super match; no decay.
struct ComboMeter {
    float progress = 0;
    float timeLastAdd = 0;
    bool doingSuperMatch = false;

    // Adds a pair's points at time `now`; true when the meter is full and a super match starts. Ignored while one
    // runs.
    bool Add(float value, float now, float maxPoint);
    float Percent(float maxPoint) const { return progress / maxPoint; }
    // Empties the meter and ends a running super match; true when it ended one, whose input mask must come down with
    // it, or the tiles stay deaf after a continue.
    bool Reset();
};

// The number of pairs that a super match draws: min(`superMatchPairCount`, half the tiles), rounded up as the
// routine counts them.
int SuperMatchPairs(int superMatchPairCount, int tilesLeft);
// The wait between two of its pairs.
float SuperMatchInterval(float superMatchTime, int superMatchPairCount);

// A hint's or super match's pair: the tile at `pick` and the first other tile of its id. None when it has no partner
// (that draw is skipped) or the list is empty.
std::optional<std::pair<size_t, size_t>> PairOf(std::span<const int> ids, size_t pick);

} // namespace Ziriz2
