// The pair mode's fixed names and numbers: leaderboards, shop days, page names, timer ids, protection times, tracking
// words, sounds and remote keys. Each value is the text or number that the leaderboards, the sound bank, the remote
// configuration or the saves know it by.
#pragma once

#include <string_view>

#include "games/tilematch/mode/Defines.h"

namespace Ziriz2 {

// The shop days, page names, timer ids, protection times, node names and vibration keys are the triple mode's.
using Match3::KeyTimeDefine;
using Match3::NodeDefine;
using Match3::SecondDefine;
using Match3::UITabDefine;
using Match3::VibrateKey;
using Match3::WeekShopDefine;

struct GameDefine {
    static constexpr std::string_view kWeeklyWorldLeaderboardId = "qeloWorld";
    static constexpr std::string_view kWeeklyCountryLeaderboardId = "qelo";
    // Cash of the app for one coin.
    static constexpr int coinToCashRate = 50;
};

struct TrackingDefine {
    static constexpr std::string_view kUseItem = "use_item";
    static constexpr std::string_view kPlayOnCoin = "play_on_coin";
    static constexpr std::string_view kGiveUp = "give_up";
    static constexpr std::string_view kTime_ = "time_";
    static constexpr std::string_view kLevel_ = "level_";
    static constexpr std::string_view k_Combo = "_combo";
};

// The triple mode's sounds, and the pair's own.
struct SFXDefine : Match3::SFXDefine {
    static constexpr std::string_view kCongratulation = "Congratulation";
    static constexpr std::string_view kUncheck = "mahjong_uncheck";
    static constexpr std::string_view kWrong = "mahjong_wrong";
};

// The remote keys: the triple mode's, with the pair's loading times and its own keys.
struct RemoteDefine : Match3::RemoteDefine {
    static constexpr std::string_view kLoadingTimeNoAds = "loading_time_noads";
    static constexpr std::string_view kLoadingTimeAds = "loading_time_ads";
    static constexpr std::string_view kFreeContinueLevelMax = "free_level_continue_max";
    static constexpr std::string_view kLevelUnlockFreeze = "level_unlock_freeze";
    static constexpr std::string_view kLevelUnlockHint = "level_unlock_hint";
    static constexpr std::string_view kFortunePathRewardFirst = "fortune_path_reward_first";
    static constexpr std::string_view kFortunePathRewardSecond = "fortune_path_reward_second";
    static constexpr std::string_view kFortunePathRewardThird = "fortune_path_reward_third";
    static constexpr std::string_view kFortunePathRewardFourth = "fortune_path_reward_fourth";
    static constexpr std::string_view kBreakAdsActive = "break_ads_active";
};

enum class PlayMode { Normal = 0, DailyPuzzle = 1 };

} // namespace Ziriz2
