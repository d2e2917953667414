// The pair mode's reader of remote values: the server's value once it has been fetched, while the switch is on;
// otherwise the caller's default. It also answers a few questions from the player's stats.
#pragma once

#include <string>
#include <string_view>

#include "games/tilematch/config/RemoteValues.h"
#include "games/tilematch/mode/PairDefines.h"

namespace Ziriz2 {

namespace Feature {
enum class FeatureUnlock { None, DailyPuzzle, DailyLogin, LuckyBox, FreeAdsReward, Piggy };
}

class RemoteConfigManager : public tilematch::RemoteValuesOf<RemoteConfigManager> {
public:
    static int FreeContinueLevelMax() { return GetInt(RemoteDefine::kFreeContinueLevelMax, 1); }
    static int LevelCompleteTutorial() { return GetInt(RemoteDefine::kLevelCompleteTutorial, 5); }
    static bool BreakAdsActive() { return GetBool(RemoteDefine::kBreakAdsActive, true); }
    // The boosters' unlock levels, by default the settings' own.
    static int LevelUnlockHint();
    static int LevelUnlockFreeze();
    static std::string LevelTimeSequence() { return GetString(RemoteDefine::kLevelTime, ""); }
    static std::string LevelSequence() { return GetString(RemoteDefine::kLevelSegment, ""); }
    // The seconds a bonus adds, by default the settings' own.
    static float LevelBonusTime();
    // Not remote: the settings' switch of the shop.
    static bool IsShopActive();
    // The pair level at most the free continue's top.
    static bool IsContinueLevelFailFree();
    static bool IsCompleteNewUserTutorial();
    // Asks the remote values past the switch.
    static int GetFeatureLevelUnlock(Feature::FeatureUnlock feature);
};

} // namespace Ziriz2
