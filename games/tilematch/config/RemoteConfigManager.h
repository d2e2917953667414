// The triple mode's reader of remote values: the server's value once it has been fetched, while the switch is on;
// otherwise the caller's default.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/singletons/SingletonMono.h"

namespace Match3 {

namespace Feature {
enum class FeatureUnlock { None, DailyPuzzle, DailyLogin, LuckyBox, FreeAdsReward, Piggy };
}

class RemoteConfigManager : public zelto::SingletonMono<RemoteConfigManager> {
public:
    void Describe(Fields& f) override;

    static int GetInt(std::string_view key, int defaultValue);
    static double GetDouble(std::string_view key, double defaultValue);
    static bool GetBool(std::string_view key, bool defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);

    static int LevelCompleteTutorial();
    static bool IsCompleteNewUserTutorial();
    static bool IsShopActive();
    // Seconds of the mode's loading screen: none below "level_show_loading_popup", else by whether the player pays.
    static float FakeLoadingDuration();
    static int GetFeatureLevelUnlock(Feature::FeatureUnlock feature);

    bool remoteConfigEnabled = true;

private:
    static bool UseRemote();
};

} // namespace Match3
