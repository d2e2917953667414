// The triple mode's reader of remote values: the server's value once it has been fetched, while the switch is on;
// otherwise the caller's default.
#pragma once

#include <string>
#include <string_view>

#include "games/tilematch/config/RemoteValues.h"

namespace Match3 {

namespace Feature {
enum class FeatureUnlock { None, DailyPuzzle, DailyLogin, LuckyBox, FreeAdsReward, Piggy };
}

class RemoteConfigManager : public tilematch::RemoteValuesOf<RemoteConfigManager> {
public:
    static int LevelCompleteTutorial();
    static bool IsCompleteNewUserTutorial();
    static bool IsShopActive();
    // Seconds of the mode's loading screen: none below "level_show_loading_popup", else by whether the player pays.
    static float FakeLoadingDuration();
    static int GetFeatureLevelUnlock(Feature::FeatureUnlock feature);
};

} // namespace Match3
