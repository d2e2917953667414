// A reward that a total of points unlocks, in a quest group or on a spin wheel.
#pragma once

#include "engine/core/Event.h"
#include "framework/core/definitions/rewards/RewardDetail.h"

namespace zelto {

// Raised with the last total and the current one.
using PointUpdateEvent = Event<int, int>;

struct PointReward {
    void Describe(Fields& f);
    friend PointReward Clone(const PointReward& original) { return {original.point, Clone(original.reward)}; }

    int point = 10;
    RewardDetail reward;
};

} // namespace zelto
