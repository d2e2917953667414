/*
 * Pure calculations behind the reward screens: they work on their arguments alone and touch no
 * scene or save. The random stream is passed in, so the caller controls the draws.
 */
#include "games/tilematch/rewards/RewardRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/core/maths/Numbers.h"

namespace tilematch::rewards {

// A segment centred at 10 with width 4 covers 8 up to but not including 12, so neighbours never
// both claim their shared edge. Index 1 pays 5 - |3 - 1| = 3.
int NeedleMultiplier(float needleX, std::span<const Segment> segments, int current) {
    int picked = current;
    for (size_t i = 0; i < segments.size(); ++i) {
        const float half = segments[i].width / 2;
        if (needleX >= segments[i].x - half && needleX < segments[i].x + half) {
            picked = 5 - std::abs(3 - static_cast<int>(i));
            break;
        }
    }
    return std::max(picked, 2);
}

std::vector<std::string> BoosterCandidates(std::span<const std::string> currencies) {
    static constexpr std::string_view left[] = {"Coin", "Decor", "Life", "Magnet", "Clock"};
    std::vector<std::string> candidates;
    for (const std::string& name : currencies) {
        if (std::ranges::find(left, name) == std::end(left)) candidates.push_back(name);
    }
    return candidates;
}

void DrawBoosters(OrderedMap<std::string, int>& rewards, std::span<const std::string> candidates, int draws,
                  RandomStream& random) {
    // Needed before the line below, where `size() - 1` would wrap round for an empty list.
    if (candidates.empty()) return;
    const float last = static_cast<float>(candidates.size() - 1);
    for (int draw = 0; draw < draws; ++draw) {
        // With four candidates the draw runs from 0 to 3: the end places catch half a unit each
        // and the middle ones a whole unit, so the odds are 1/6, 1/3, 1/3, 1/6.
        const int index = std::clamp(RoundToInt(random.Range(0.0f, last)), 0, static_cast<int>(candidates.size()) - 1);
        ++rewards[candidates[static_cast<size_t>(index)]];
    }
}

// Width 200 with 3 of 4 done gives -50. A `needed` of zero counts as full, which also avoids the
// division.
float ChestMaskX(float width, float done, float needed) {
    const float fill = needed > 0 ? std::clamp(done / needed, 0.0f, 1.0f) : 1.0f;
    return std::min(-width * (1 - fill), 0.0f);
}

// Width 200 with 5 of 20 stars gives 150; 25 stars would give -50 and is held at 0.
float PairStarMaskX(float width, float stars, float threshold) {
    if (threshold <= 0) return 0;
    return std::max(width * (1 - stars / threshold), 0.0f);
}

std::string ChestText(int done, int needed) {
    return std::to_string(done) + "/" + std::to_string(needed);
}

std::optional<std::string> MilestoneEvent(int levelBefore) {
    switch (levelBefore) {
        case 10:
        case 15:
        case 20:
        case 25:
        case 30:
            return "level_" + std::to_string(levelBefore);
        default:
            return std::nullopt;
    }
}

const Pack* NextPack(std::span<const Pack> packs, int level) {
    const Pack* next = nullptr;
    for (const Pack& pack : packs) {
        if (pack.level > level && (!next || pack.level < next->level)) next = &pack;
    }
    return next;
}

const Pack* PreviousPack(std::span<const Pack> packs, const Pack* next) {
    if (!next) return nullptr;
    const Pack* previous = nullptr;
    for (const Pack& pack : packs) {
        if (pack.level < next->level && (!previous || pack.level > previous->level)) previous = &pack;
    }
    return previous;
}

// Level 12 between packs at 10 and 15: the base is 9 and the span 5, so the bar moves from 2/5 to
// 3/5. At level 14 it ends at 5/5.
PackProgress NewPackProgress(int level, int previousLevel, int nextLevel) {
    const int base = previousLevel > 0 ? previousLevel - 1 : 0;
    const float span = static_cast<float>(nextLevel - base - 1);
    // A pack right after the previous one has no levels between them: it is complete at once.
    if (span <= 0) return {1, 1};
    return {static_cast<float>(level - 1 - base) / span, static_cast<float>(level - base) / span};
}

// Cuts rather than rounds, so 0.999 reads "99%" and an unfinished bar does not claim 100%.
std::string PercentText(float progress) {
    return std::to_string(static_cast<int>(std::trunc(progress * 100))) + "%";
}

} // namespace tilematch::rewards
