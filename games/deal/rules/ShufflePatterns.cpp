/*
 * Plans a shuffle as four steps, each a pattern with its loops and pace. An opening that moves the
 * special slot comes first if there is one, then the two wide rings, then one drawn from the
 * shuffled rest. The steps point into the caller's patterns, which must outlive them.
 */
#include "games/deal/rules/ShufflePatterns.h"

#include <algorithm>

#include "framework/core/collections/ListExt.h"

namespace {

constexpr size_t PatternsPerShuffle = 4;
// Every list opens with two rings round the whole board, which every shuffle plays second and third.
constexpr size_t WideRings = 2;

const BasePattern* ChooseOpening(std::span<const BasePattern> patterns, int specialSlot, RandomStream& random) {
    std::vector<const BasePattern*> candidates;
    // The wide rings are left out, as they are played anyway. Null means that no other pattern
    // moves the slot.
    for (const BasePattern& pattern : patterns.subspan(WideRings)) {
        if (std::ranges::count(pattern.patternIndex, specialSlot) > 0) candidates.push_back(&pattern);
    }
    return candidates.empty() ? nullptr : candidates[random.Index(candidates.size())];
}

} // namespace

size_t BasePattern::NextPlace(size_t place) const {
    // In a list of 6, a ring takes place 5 to 0; a swap takes 1 to 4 and 4 back to 1.
    return (place + (isSwap ? patternIndex.size() / 2 : 1)) % patternIndex.size();
}

BasePattern CirclePattern(std::vector<int> slots) {
    return {std::move(slots), false};
}

BasePattern SwapPattern(std::vector<int> slots) {
    return {std::move(slots), true};
}

std::vector<ShuffleStep> PlanShuffle(std::span<const BasePattern> patterns, int specialSlot, float firstLoopSeconds,
                                     RandomStream& random) {
    const BasePattern* opening = ChooseOpening(patterns, specialSlot, random);
    std::vector<const BasePattern*> order;
    for (const BasePattern& pattern : patterns) {
        if (&pattern != opening) order.push_back(&pattern);
    }
    ListExt::Shuffle(order, random);
    if (opening) order.insert(order.begin(), opening);
    // Without an opening, a random pattern keeps the first place.
    order.insert(order.begin() + 1, {&patterns[0], &patterns[1]});

    std::vector<ShuffleStep> steps;
    for (const BasePattern* pattern : std::span(order).first(PatternsPerShuffle)) {
        const int loops = random.Range(5, 7);
        const float ringSeconds = steps.empty() ? firstLoopSeconds : random.Range(0.1f, 0.2f);
        // A swap keeps its own quicker pace even as the first step.
        steps.push_back({pattern, loops, pattern->isSwap ? random.Range(0.02f, 0.06f) : ringSeconds});
    }
    return steps;
}
