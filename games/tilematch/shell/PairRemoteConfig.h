// The pair mode's reader of remote values: the server's value once it has been fetched, while the switch is on;
// otherwise the caller's default. It also answers a few questions from the player's stats.
#pragma once

#include <string>
#include <string_view>

#include "games/tilematch/config/RemoteValues.h"

namespace Ziriz2 {

namespace Feature {
enum class FeatureUnlock { None, DailyPuzzle, DailyLogin, LuckyBox, FreeAdsReward, Piggy };
}

struct RemoteDefine {
    static constexpr std::string_view kReffilLifeCost = "reffil_life_cost";
    static constexpr std::string_view kStarChestThreshold = "star_chest_threshold";
    static constexpr std::string_view kLevelTime = "level_time";
    static constexpr std::string_view kBonusTime = "bonus_time";
    static constexpr std::string_view kThresholdLose = "threshold_lose";
    static constexpr std::string_view kLevelSegment = "level_segment";
    static constexpr std::string_view kLevelCompleteTutorial = "level_complete_tutorial";
    static constexpr std::string_view kFreeContinueLevelMax = "free_level_continue_max";
    static constexpr std::string_view kDailyPuzzleUnlock = "daily_puzzle_unlock";
    static constexpr std::string_view kDailyLoginUnlock = "daily_login_unlock";
    static constexpr std::string_view kBreakAdsActive = "break_ads_active";
    static constexpr std::string_view kLevelUnlockHint = "level_unlock_hint";
    static constexpr std::string_view kLevelUnlockFreeze = "level_unlock_freeze";
    static constexpr std::string_view kLoadingTimeAds = "loading_time_ads";
    static constexpr std::string_view kLoadingTimeNoAds = "loading_time_noads";
};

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
    // The pair level at most the free continue's top.
    static bool IsContinueLevelFailFree();
    static bool IsCompleteNewUserTutorial();
    // Asks the remote values past the switch.
    static int GetFeatureLevelUnlock(Feature::FeatureUnlock feature);
};

} // namespace Ziriz2
