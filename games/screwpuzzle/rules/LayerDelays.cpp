/*
 * Collects the layers while plates are made, then spaces their start times evenly. DelayOf reads
 * what the last Compute stored, so layers added later have no delay until it runs again.
 */
#include "games/screwpuzzle/rules/LayerDelays.h"

namespace HZ {
namespace {

constexpr float kDefaultDelayStartLoopTime = 0.3f;
constexpr float kMaxDelayStartTime = 1;

} // namespace

void LayerDelays::AddLayer(int layer) {
    for (auto at = layers.begin(); at != layers.end(); ++at) {
        if (*at == layer) return;
        if (*at < layer) {
            layers.insert(at, layer);
            return;
        }
    }
    layers.push_back(layer);
}

void LayerDelays::Compute() {
    const int n = static_cast<int>(layers.size());
    // Up to 3 layers keep the 0.3 step; 4 layers get 0.25 and start at 0, 0.25, 0.5 and 0.75. No
    // layers also lands here, which avoids dividing by zero.
    if (kMaxDelayStartTime / kDefaultDelayStartLoopTime > static_cast<float>(n)) {
        delayStartLoopTime = kDefaultDelayStartLoopTime;
        totalStartTime = kDefaultDelayStartLoopTime * static_cast<float>(n);
    } else {
        delayStartLoopTime = kMaxDelayStartTime / static_cast<float>(n);
        totalStartTime = kMaxDelayStartTime;
    }
    delayStartTimes.clear();
    for (int i = 0; i < n; ++i)
        delayStartTimes[layers[static_cast<size_t>(i)]] = delayStartLoopTime * static_cast<float>(i);
}

void LayerDelays::Clear() {
    layers.clear();
    delayStartTimes.clear();
}

float LayerDelays::DelayOf(int layer) const {
    const auto found = delayStartTimes.find(layer);
    // An unknown layer starts at once.
    return found == delayStartTimes.end() ? 0 : found->second;
}

} // namespace HZ
