// The app's own switches.
#pragma once

#include "framework/core/singletons/SingletonScriptObject.h"

struct GameConfig : zelto::SingletonScriptObject<GameConfig> {
    void Describe(Fields& f) override;

    bool removeAdsButtonEnabled = true;
};

namespace GameConfigManager {

// Only while the player still sees every ad.
bool RemoveAdsButtonEnabled();

} // namespace GameConfigManager
