// One timed or unlockable feature of the app.
#pragma once

#include "app/shell/unlocks/FeatureTimingConfig.h"
#include "engine/render/Sprite.h"
#include "framework/core/definitions/records/BaseData.h"

struct FeatureUnlockConfig {
    // The threshold in force.
    int GetValue() const;
    bool Satify(int64_t stat) const { return isInclusive ? stat >= GetValue() : stat > GetValue(); }

    void Describe(Fields& f);

    // Whether it needs unlocking at all.
    bool enabled = false;
    // The player's stat that is compared with the threshold.
    int requireId = zelto::NoId;
    int value = 0;
    bool useRemoteConfig = false;
    std::string valueRemoteKey;
    bool isInclusive = false;
};

struct BaseFeatureDetail : zelto::BaseData {
    void Describe(Fields& f) override;

    std::string displayName;
    Sprite icon;
    std::string description;
    // A stat that goes back to 0 with each new run, if `resetRequireOnStart`.
    int requireId = 0;
    bool resetRequireOnStart = false;
    FeatureTimingConfig timingConfig;
    FeatureUnlockConfig unlockConfig;
};
