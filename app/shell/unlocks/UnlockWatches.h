// Watches the stats that unlock features, each until its feature has unlocked.
#pragma once

#include <map>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

struct FeatureUnlockConfig;

class UnlockWatches {
public:
    // Does nothing for a feature that is watched already, that is unlocked, or whose stat the player doesn't have.
    void Watch(int featureId, const FeatureUnlockConfig& unlock, std::function<bool()> isUnlocked,
               Callback<> onUnlocked);

private:
    // Each owns one subscription, which ends with it.
    std::map<int, Object> watches;
};
