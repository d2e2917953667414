// Draws one prize of a wheel or a board of boxes, by weight.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"

namespace zelto {

// The prize that a roll from 0 to the total weight lands on, counting from the lightest. The total itself wraps round.
template <class Prize>
const Prize* PrizeAtRoll(std::vector<const Prize*> candidates, float roll) {
    std::ranges::stable_sort(candidates, {}, &Prize::weight);
    float sum = 0;
    for (const Prize* candidate : candidates) {
        sum += static_cast<float>(candidate->weight);
        if (sum > roll) return candidate;
    }
    return candidates.empty() ? nullptr : candidates.front();
}

// Null without candidates. A lone one costs no random number.
template <class Prize>
const Prize* DrawByWeight(const std::vector<const Prize*>& candidates) {
    int64_t total = 0;
    for (const Prize* candidate : candidates) total += candidate->weight;
    return PrizeAtRoll(candidates, candidates.size() > 1 ? Random::Range(0.0f, static_cast<float>(total)) : 0.0f);
}

} // namespace zelto
