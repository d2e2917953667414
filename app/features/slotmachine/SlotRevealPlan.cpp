/*
 * Turns a total into a staged reveal by drawing a script, then parts that suit it, then a reel and
 * row for each part. Near misses come last because they go only to reels left without a win. The
 * steps share one random stream, so changing the number or order of draws changes the plans that a
 * given stream yields.
 */
#include "app/features/slotmachine/SlotRevealPlan.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <span>

#include "engine/core/Random.h"
#include "engine/core/maths/Numbers.h"

namespace Feature::SlotMachine {
namespace {

using Script = SlotRevealPlan::Script;
using Parts = std::vector<int>;

struct WeightedScript {
    Script script;
    float weight;
};

// The 5 is listed twice to come up twice as often as a 2 or a 3.
constexpr std::array NearMissValues{2, 3, 5, 5};

// The ways to spread a total over the reels, by total.
const std::array<std::vector<Parts>, MaxTotal + 1> Splits{{
    {},
    {},
    {{1, 1}},
    {{1, 2}, {2, 1}, {1, 1, 1}},
    {{1, 3}, {3, 1}, {2, 2}, {1, 1, 2}, {2, 1, 1}},
    {{2, 3}, {3, 2}, {1, 1, 3}, {1, 2, 2}, {2, 1, 2}},
}};

auto Pick(const auto& items, RandomStream& random) {
    return items[random.Index(items.size())];
}

Script PickWeighted(const std::vector<WeightedScript>& items, RandomStream& random) {
    float sum = 0;
    for (const WeightedScript& item : items) sum += item.weight;
    float draw = random.Unit() * sum;
    for (const WeightedScript& item : items) {
        // With weights 3, 3 and 2, a draw of 4 passes the first, becomes 1 and picks the second.
        if (draw < item.weight) return item.script;
        draw -= item.weight;
    }
    // Reached with a full list only if rounding carries the draw past the last weight.
    return items.empty() ? Script::LastReel : items.back().script;
}

Script ChooseScript(int total, int reelCount, RandomStream& random) {
    std::vector<WeightedScript> scripts;
    // A total of 4 is on no single symbol, so it has to be split. With one reel it can't be, the
    // list stays empty and PickWeighted falls back on LastReel.
    if (std::ranges::count(CaseValues, total) > 0) scripts.push_back({Script::LastReel, 3});
    if (reelCount >= 2 && !Splits[total].empty()) {
        scripts.push_back({Script::BuildUp, 3});
        scripts.push_back({Script::EarlyThenLast, 2});
    }
    return PickWeighted(scripts, random);
}

Parts ChooseParts(Script script, int total, RandomStream& random) {
    // The largest value not above the total: 5 gives 5, and 4 gives 3. The total is at least 1,
    // the lowest value, so there is an element to step back to.
    if (script == Script::LastReel) return {*std::prev(std::ranges::upper_bound(CaseValues, total))};
    std::vector<Parts> splits = Splits[total];
    // Each total that can be split has a split in two, so this never empties the list. It works on
    // a copy, as the table is shared.
    if (script == Script::EarlyThenLast) std::erase_if(splits, [](const Parts& parts) { return parts.size() != 2; });
    return Pick(splits, random);
}

// All reels but the last, in random order.
std::vector<int> EarlyReels(const SlotRevealPlan& plan, RandomStream& random) {
    // Needs at least one reel; with just one the list is empty.
    std::vector<int> reels(plan.reels.size() - 1);
    std::iota(reels.begin(), reels.end(), 0);
    random.Shuffle(reels);
    return reels;
}

bool PlaceOnFreeRow(ReelPlan& reel, int value, int rows, RandomStream& random) {
    std::vector<int> freeRows;
    for (int row = 0; row < rows; ++row) {
        if (std::ranges::count(reel.wins, row, &Win::row) == 0) freeRows.push_back(row);
    }
    if (freeRows.empty()) return false;
    reel.wins.push_back({Pick(freeRows, random), value});
    return true;
}

// The last part always goes to the last reel, which keeps the suspense to the end.
void PlaceAcross(SlotRevealPlan& plan, const Parts& parts, int rows, RandomStream& random) {
    std::vector<int> targets = plan.kind == Script::EarlyThenLast ? std::vector{0} : EarlyReels(plan, random);
    // Leaves one part for the last reel. Three parts on five reels: a shuffled 2, 0, 3, 1 is cut
    // to 2, 0, sorted to 0, 2 and padded to 0, 2, 4. With two reels it becomes 0, 1, 1, and the
    // last reel takes two parts on different rows.
    targets.resize(std::min(targets.size(), parts.size() - 1));
    std::ranges::sort(targets);
    targets.resize(parts.size(), Count(plan.reels) - 1);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!PlaceOnFreeRow(plan.reels[targets[i]], parts[i], rows, random)) {
            PlaceOnFreeRow(plan.reels.back(), parts[i], rows, random);
        }
    }
}

void AddNearMisses(SlotRevealPlan& plan, RandomStream& random) {
    const float draw = random.Unit();
    int wanted = draw < 0.5f ? 1 : 0;
    // A lone win on the last reel leaves the others bare, so at least one near miss is wanted
    // instead of perhaps none.
    if (plan.kind == Script::LastReel) wanted = draw < 0.4f ? 2 : 1;
    for (const int index : EarlyReels(plan, random)) {
        ReelPlan& reel = plan.reels[index];
        if (wanted == 0 || !reel.wins.empty()) continue;
        reel.nearMiss = random.Unit() < 0.5f ? NearMiss::Below : NearMiss::Above;
        reel.nearMissValue = Pick(NearMissValues, random);
        --wanted;
    }
}

} // namespace

int ReelPlan::Sum() const {
    int sum = 0;
    for (const Win& win : wins) sum += win.value;
    return sum;
}

SlotRevealPlan SlotRevealPlan::Make(int total, int reelCount, int rows, RandomStream& random) {
    SlotRevealPlan plan;
    // Must come before the scripts are chosen, since the total indexes Splits.
    plan.total = Clamp(total, 1, MaxTotal);
    plan.reels.resize(reelCount);
    plan.kind = ChooseScript(plan.total, reelCount, random);
    const Parts parts = ChooseParts(plan.kind, plan.total, random);
    plan.rawSum = std::reduce(parts.begin(), parts.end());
    PlaceAcross(plan, parts, rows, random);
    AddNearMisses(plan, random);
    return plan;
}

} // namespace Feature::SlotMachine
