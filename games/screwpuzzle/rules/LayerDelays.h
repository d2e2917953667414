// The staged appearance of a stage's plates: the back layers first, one step apart, all within a second.
#pragma once

#include <map>
#include <vector>

namespace HZ {

struct LayerDelays {
    // Keeps the distinct layers in descending order.
    void AddLayer(int layer);
    // Once every plate is made: the step, the total and each layer's delay.
    void Compute();
    void Clear();

    float DelayOf(int layer) const;

    std::vector<int> layers;
    std::map<int, float> delayStartTimes;
    float delayStartLoopTime = 0;
    float totalStartTime = 0;
};

} // namespace HZ
