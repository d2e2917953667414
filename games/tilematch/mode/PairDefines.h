// The pair mode's fixed names and numbers: leaderboards, shop days, page names, timer ids, protection times, tracking
// words, sounds and remote keys. Each value is the text or number that the leaderboards, the sound bank, the remote
// configuration or the saves know it by.
#pragma once

#include <string_view>

namespace Ziriz2 {

struct GameDefine {
    static constexpr std::string_view kWeeklyWorldLeaderboardId = "qeloWorld";
    static constexpr std::string_view kWeeklyCountryLeaderboardId = "qelo";
    // Cash of the app for one coin.
    static constexpr int coinToCashRate = 50;
};

// Thursday's group is spelled as the shop records name it.
struct WeekShopDefine {
    static constexpr std::string_view kMonday = "monday";
    static constexpr std::string_view kTuesday = "tuesday";
    static constexpr std::string_view kWednesday = "wednesday";
    static constexpr std::string_view kThursday = "thurday";
    static constexpr std::string_view kFriday = "friday";
    static constexpr std::string_view kSaturday = "saturday";
    static constexpr std::string_view kSunday = "sunday";
    static constexpr std::string_view kShowAllIAP = "all";
};

struct UITabDefine {
    static constexpr std::string_view kRoom = "ROOM";
    static constexpr std::string_view kCollection = "COLLECTION";
    static constexpr std::string_view kHome = "HOME";
    static constexpr std::string_view kLeaderboard = "LEADERBOARD";
};

struct KeyTimeDefine {
    static constexpr int kCoinAdsReward = 10;
    static constexpr int kHealthProtect = 11;
    static constexpr int kFortunePath = 12;
    static constexpr int kLeaderboard = 13;
    static constexpr int kShowSpecialOffer = 14;
    static constexpr int kLuckyBox = 15;
};

// Lives protection, in seconds.
struct SecondDefine {
    static constexpr int k15min = 900;
    static constexpr int k30min = 1800;
    static constexpr int k6hour = 21600;
    static constexpr int k8hour = 28800;
};

struct NodeDefine {
    static constexpr std::string_view kNotification = "Notification";
};

struct TrackingDefine {
    static constexpr std::string_view kUseItem = "use_item";
    static constexpr std::string_view kPlayOnCoin = "play_on_coin";
    static constexpr std::string_view kGiveUp = "give_up";
    static constexpr std::string_view kTime_ = "time_";
    static constexpr std::string_view kLevel_ = "level_";
    static constexpr std::string_view k_Combo = "_combo";
};

struct SFXDefine {
    static constexpr std::string_view kIce = "ice";
    static constexpr std::string_view kLose = "lose";
    static constexpr std::string_view kMatch3 = "match3";
    static constexpr std::string_view kOpenChest = "openchest";
    static constexpr std::string_view kResourceReward = "resource_reward";
    static constexpr std::string_view kTapOj = "tap_object";
    static constexpr std::string_view kWin = "win";
    static constexpr std::string_view kButton = "button";
    static constexpr std::string_view kStarReward = "star_reward";
    static constexpr std::string_view kReturnToStack = "returnToStack";
    static constexpr std::string_view kFan = "fan";
    static constexpr std::string_view kHint = "hint";
    static constexpr std::string_view kCountDown = "Countdown";
    static constexpr std::string_view kMagicAppear = "MagicAppear";
    static constexpr std::string_view kCongratulation = "Congratulation";
    static constexpr std::string_view kUncheck = "mahjong_uncheck";
    static constexpr std::string_view kWrong = "mahjong_wrong";
    static constexpr std::string_view kChestFlying = "chestFlying";
    static constexpr std::string_view kSparkleSound = "sparkleSound";
};

// The remote keys, some spelled as the server knows them.
struct RemoteDefine {
    static constexpr std::string_view kInitThrow = "init_throw_out";
    static constexpr std::string_view kInitHint = "init_hint";
    static constexpr std::string_view kInitFreeze = "init_freeze";
    static constexpr std::string_view kInitShuffle = "init_shuffle";
    static constexpr std::string_view kLevelShowAds = "level_show_ads";
    static constexpr std::string_view kReffilLifeCost = "reffil_life_cost";
    static constexpr std::string_view kTimeCombo1_5 = "time_combo_1_5";
    static constexpr std::string_view kTimeCombo6_10 = "time_combo_6_10";
    static constexpr std::string_view kTimeCombo11_15 = "time_combo_11_15";
    static constexpr std::string_view kTimeCombo16_99 = "time_combo_16_99";
    static constexpr std::string_view kStarChestThreshold = "star_chest_threshold";
    static constexpr std::string_view kStarChestGold = "star_chest_gold";
    static constexpr std::string_view kLevelChestGold = "level_chest_gold";
    static constexpr std::string_view kStarChestBooster = "star_chest_booster";
    static constexpr std::string_view kLevelChestBooster = "level_chest_booster";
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
    static constexpr std::string_view kThresholdCont = "threshold_cont";
    static constexpr std::string_view kLoadingTimeNoAds = "loading_time_noads";
    static constexpr std::string_view kLoadingTimeAds = "loading_time_ads";
    static constexpr std::string_view kShowAllIAP = "Show_all_IAP";
    static constexpr std::string_view kBannerAdsSize = "banner_ads_size";
    static constexpr std::string_view kLevelSegment = "level_segment";
    static constexpr std::string_view kLevelCompleteTutorial = "level_complete_tutorial";
    static constexpr std::string_view kFreeContinueLevelMax = "free_level_continue_max";
    static constexpr std::string_view kDailyPuzzleUnlock = "daily_puzzle_unlock";
    static constexpr std::string_view kDailyLoginUnlock = "daily_login_unlock";
    static constexpr std::string_view kHintCost = "hint_cost";
    static constexpr std::string_view kFreezeCost = "freeze_cost";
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

enum class PlayMode { Normal = 0, DailyPuzzle = 1 };

// Broker scopes of the vibration handler, by their names.
enum class VibrateKey { UIVibrate = 0, DoVibrate = 1 };

} // namespace Ziriz2
