// The plain rules of the matching modes' level rewards and chests: the needle's multiplier, the chests' booster draws
// and fill bars, the level-milestone events and the new tile packs' progress.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"

inline namespace engine {
class RandomStream;
}

namespace tilematch::rewards {

// One segment of the multiplier strip, in the strip's units: its centre and its width.
struct Segment {
    float x = 0;
    float width = 0;
};

// The multiplier under the needle: segment i of seven pays 5 - |3 - i|, the left edge in and the right edge out. A
// needle over no segment keeps `current`; a result below 2 reads as 2.
int NeedleMultiplier(float needleX, std::span<const Segment> segments, int current);

// The currencies that a triple chest's booster draws pick among: the table's, without coins, decor, lives and the two
// in-level boosters that no chest gives.
std::vector<std::string> BoosterCandidates(std::span<const std::string> currencies);

// `draws` rounded real draws over the candidates' places, so the first and the last come half as often; each draw adds
// one to its currency's entry.
void DrawBoosters(OrderedMap<std::string, int>& rewards, std::span<const std::string> candidates, int draws,
                  RandomStream& random);

// The fill of a chest's bar: the mask's anchored x, from -width (empty) to 0 (full), never past full.
float ChestMaskX(float width, float done, float needed);
// The pair star chest's bar fills from the other side: its mask stands `width` to the right when empty and at 0 when
// full, never past it.
float PairStarMaskX(float width, float stars, float threshold);

// The star chest opens at its threshold; the level chest once the level is past its chest level.
inline bool StarChestReady(int stars, int threshold) {
    return stars >= threshold;
}
inline bool LevelChestReady(int level, int chestLevel) {
    return chestLevel < level;
}
// "4/10"
std::string ChestText(int done, int needed);

// "level_10" for the levels 10, 15, 20, 25 and 30 before the win; none for the others.
std::optional<std::string> MilestoneEvent(int levelBefore);

// The 64-bit Cash of a doubled level reward.
inline long long Doubled(int amount) {
    return 2LL * amount;
}

// A new tile pack: the tiles that the pool may hand out once the level reaches `level`.
struct Pack {
    int level = 0;
};

// The next pack above `level`: the lowest pack level over it, the first of equals. Null when none is above.
const Pack* NextPack(std::span<const Pack> packs, int level);
// The highest pack below `next`'s level, the first of equals; null when none.
const Pack* PreviousPack(std::span<const Pack> packs, const Pack* next);

// The progress bar from the previous pack to the level before the next one: where it was before the win and where it
// goes, each 0 to 1; `next` reaches 1 at the level before the pack's.
struct PackProgress {
    float last = 0;
    float next = 0;
};
PackProgress NewPackProgress(int level, int previousLevel, int nextLevel);
// "57%": the whole part of the progress in percent.
std::string PercentText(float progress);

} // namespace tilematch::rewards
