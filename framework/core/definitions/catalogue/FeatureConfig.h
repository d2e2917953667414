// A feature of the app that may start locked.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/core/definitions/records/BaseData.h"

namespace zelto {

struct FeatureConfig : BaseData {
    // The built-in features. Saves hold their ids.
    static const FeatureConfig OnlineReward;
    static const FeatureConfig Achievement;
    static const FeatureConfig Arena;
    static const FeatureConfig Gatcha;

    using BaseData::BaseData;
    void Describe(Fields& f) override;

    std::string displayName;
    Sprite icon;
    Template<> uiPrefab;
    bool locked = false;
    int unlockConditionId = NoId;
    std::string description; // shown while it is locked
    bool canEditName = true;
};

} // namespace zelto
