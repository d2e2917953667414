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

// The mode's remote keys; most are read where they are used, each with its own default.
struct RemoteDefine {
    static constexpr std::string_view kInitHint = "init_hint";
    static constexpr std::string_view kInitFreeze = "init_freeze";
    static constexpr std::string_view kReffilLifeCost = "reffil_life_cost";
    static constexpr std::string_view kTimeCombo1_5 = "time_combo_1_5";
    static constexpr std::string_view kTimeCombo6_10 = "time_combo_6_10";
    static constexpr std::string_view kTimeCombo11_15 = "time_combo_11_15";
    static constexpr std::string_view kTimeCombo16_99 = "time_combo_16_99";
    static constexpr std::string_view kStarChestThreshold = "star_chest_threshold";
    static constexpr std::string_view kStarChestGold = "star_chest_gold";
    static constexpr std::string_view kLevelChestGold = "level_chest_gold";
    static constexpr std::string_view kLevelTime = "level_time";
    static constexpr std::string_view kBonusTime = "bonus_time";
    static constexpr std::string_view kFreezeDur = "freeze_duration";
    static constexpr std::string_view kLeaderboardReward = "leaderboard_reward";
    static constexpr std::string_view kWinNormalGold = "win_normal_gold";
    static constexpr std::string_view kWinPuzzpleGold = "win_puzzle_gold";
    static constexpr std::string_view kWinPuzzle3 = "win_puzzle_3";
    static constexpr std::string_view kWinPuzzle10 = "win_puzzle_10";
    static constexpr std::string_view kWinPuzzle30 = "win_puzzle_30";
    static constexpr std::string_view kThresholdLose = "threshold_lose";
    static constexpr std::string_view kLoadingTimeNoAds = "loading_time_noads";
    static constexpr std::string_view kLoadingTimeAds = "loading_time_ads";
    static constexpr std::string_view kShowAllIAP = "Show_all_IAP";
    static constexpr std::string_view kLevelSegment = "level_segment";
    static constexpr std::string_view kLevelCompleteTutorial = "level_complete_tutorial";
    static constexpr std::string_view kFreeContinueLevelMax = "free_level_continue_max";
    static constexpr std::string_view kDailyPuzzleUnlock = "daily_puzzle_unlock";
    static constexpr std::string_view kDailyLoginUnlock = "daily_login_unlock";
    static constexpr std::string_view kLevelUnlockFreeze = "level_unlock_freeze";
    static constexpr std::string_view kLevelUnlockHint = "level_unlock_hint";
    static constexpr std::string_view kFortunePathRewardNormal = "fortune_path_reward_normal";
    static constexpr std::string_view kFortunePathRewardFirst = "fortune_path_reward_first";
    static constexpr std::string_view kFortunePathRewardSecond = "fortune_path_reward_second";
    static constexpr std::string_view kFortunePathRewardThird = "fortune_path_reward_third";
    static constexpr std::string_view kFortunePathRewardFourth = "fortune_path_reward_fourth";
    static constexpr std::string_view kBreakAdsActive = "break_ads_active";
    static constexpr std::string_view kTotalAdsSkipLevel = "total_ads_skip_level";
    static constexpr std::string_view kTotalLoseTriggerSkip = "total_lose_trigger_skip";
    static constexpr std::string_view kSkipRewardAdsGap = "skip_reward_ads_gap";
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
