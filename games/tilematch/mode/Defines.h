// The triple mode's fixed names and numbers: sounds, remote keys, timer ids, shop groups, page names. Each value is
// the text or number that the sound bank, the remote configuration or the saves know it by.
#pragma once

#include <string_view>

namespace Match3 {

struct GameDefine {
    // The world id begins with the country id, so a test for the prefix "quv" would match both.
    // Tell the two apart by the whole string.
    static constexpr std::string_view kWeeklyWorldLeaderboardId = "quvWorld";
    static constexpr std::string_view kWeeklyCountryLeaderboardId = "quv";
};

// Thursday's group is spelled as the shop records name it.
struct WeekShopDefine {
    // The day names are lower case, and string comparison counts case: a formatted "Monday" does
    // not equal "monday" until it is lowered.
    static constexpr std::string_view kMonday = "monday";
    static constexpr std::string_view kTuesday = "tuesday";
    static constexpr std::string_view kWednesday = "wednesday";
    static constexpr std::string_view kThursday = "thurday";
    static constexpr std::string_view kFriday = "friday";
    static constexpr std::string_view kSaturday = "saturday";
    static constexpr std::string_view kSunday = "sunday";
    // Stands beside the seven day groups without being a day. RemoteDefine has a member of the
    // same name with other text, "Show_all_IAP", so the struct in front of the name decides which
    // string is meant.
    static constexpr std::string_view kShowAllIAP = "all";
};

// These four texts recur letter for letter in PageDefine, but each struct keeps its own copy. A
// text changed here has to change there too, or a tab and a page that now share a name no longer
// do.
struct UITabDefine {
    static constexpr std::string_view kRoom = "ROOM";
    static constexpr std::string_view kCollection = "COLLECTION";
    static constexpr std::string_view kHome = "HOME";
    static constexpr std::string_view kLeaderboard = "LEADERBOARD";
};

// The home view's pages, by the names of their content objects.
struct PageDefine {
    // The broker's FocusPage takes a std::string, and a string_view does not turn into one
    // implicitly, so a caller writes std::string(PageDefine::kHome).
    static constexpr std::string_view kShop = "SHOP";
    static constexpr std::string_view kCollection = "COLLECTION";
    static constexpr std::string_view kRoom = "ROOM";
    static constexpr std::string_view kHome = "HOME";
    // The text holds a space where the member name has none. This page and SHOP have no
    // counterpart in UITabDefine.
    static constexpr std::string_view kDailyPuzzle = "DAILY PUZZLE";
    static constexpr std::string_view kLeaderboard = "LEADERBOARD";
};

// The ids run from 10 to 16 without a gap or a repeat. A new timer needs a number of its own,
// since two timers with one number could not be told apart. Renumbering a timer cuts it off from
// whatever was stored under its old number.
struct KeyTimeDefine {
    static constexpr int kCoinAdsReward = 10;
    static constexpr int kHealthProtect = 11;
    static constexpr int kFortunePath = 12;
    static constexpr int kLeaderboard = 13;
    static constexpr int kShowSpecialOffer = 14;
    static constexpr int kLuckyBox = 15;
    static constexpr int kPiggy = 16;
};

// Whole seconds: 15 * 60 = 900, 30 * 60 = 1800, 6 * 3600 = 21600 and 8 * 3600 = 28800. A clock
// that counts in milliseconds needs them multiplied by 1000.
struct SecondDefine {
    static constexpr int k15min = 900;
    static constexpr int k30min = 1800;
    static constexpr int k6hour = 21600;
    static constexpr int k8hour = 28800;
};

// The texts follow no single style: underscores, camel case and leading capitals all occur, as in
// "star_reward", "chestFlying" and "MagicAppear". Copy a new clip's name exactly, as a different
// case makes a different string.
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
    static constexpr std::string_view kChestFlying = "chestFlying";
    static constexpr std::string_view kSparkleSound = "sparkleSound";
    static constexpr std::string_view kReturnToStack = "returnToStack";
    static constexpr std::string_view kFan = "fan";
    static constexpr std::string_view kHint = "hint";
    static constexpr std::string_view kCountDown = "Countdown";
    static constexpr std::string_view kMagicAppear = "MagicAppear";
};

struct NodeDefine {
    static constexpr std::string_view kNotification = "Notification";
};

// The remote keys; two members share "level_show_loading_popup".
struct RemoteDefine {
    // A lookup goes by the text alone, so renaming a member changes nothing remotely, while
    // editing its text asks for another key. The text does not always follow from the member name:
    // kInitThrow is "init_throw_out", kFreezeDur is "freeze_duration" and kPiggyLevelUnlock is
    // "piggy_unlock".
    static constexpr std::string_view kInitThrow = "init_throw_out";
    static constexpr std::string_view kInitHint = "init_hint";
    static constexpr std::string_view kInitFreeze = "init_freeze";
    static constexpr std::string_view kInitShuffle = "init_shuffle";
    static constexpr std::string_view kLevelShowAds = "level_show_ads";
    static constexpr std::string_view kReffilLifeCost = "reffil_life_cost";
    static constexpr std::string_view kFortunePathRewardNormal = "fortune_path_reward_normal";
    // By their names the four combo ranges adjoin without overlap: 5 ends the first and 6 begins
    // the second, and the last runs to 99. Moving one bound means moving its neighbour's as well.
    static constexpr std::string_view kTimeCombo1_5 = "time_combo_1_5";
    static constexpr std::string_view kTimeCombo6_10 = "time_combo_6_10";
    static constexpr std::string_view kTimeCombo11_15 = "time_combo_11_15";
    static constexpr std::string_view kTimeCombo16_99 = "time_combo_16_99";
    static constexpr std::string_view kStarChestThreshold = "star_chest_threshold";
    static constexpr std::string_view kStarChestGold = "star_chest_gold";
    static constexpr std::string_view kLevelChestGold = "level_chest_gold";
    static constexpr std::string_view kStarChestBooster = "star_chest_booster";
    static constexpr std::string_view kLevelChestBooster = "level_chest_booster";
    // The two modes index this list differently. The triple mode takes the position of the first
    // level record with the level's number, the pair mode the number less one, so level 5 reads
    // index 4 there.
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
    // Reading through either of these two names gives the same remote value, so they cannot be
    // tuned separately, and a map keyed by text holds one entry for both.
    static constexpr std::string_view kLevelShowRewardedAds = "level_show_loading_popup";
    static constexpr std::string_view kLevelShowLoading = "level_show_loading_popup";
    static constexpr std::string_view kLoadingTimeNoAds = "loading_popup_noads";
    static constexpr std::string_view kLoadingTimeAds = "loading_popup_ads";
    // The one key here with capital letters, so lowering keys before a lookup would miss it.
    static constexpr std::string_view kShowAllIAP = "Show_all_IAP";
    static constexpr std::string_view kBannerAdsSize = "banner_ads_size";
    static constexpr std::string_view kLevelSegment = "level_segment";
    static constexpr std::string_view kLevelCompleteTutorial = "level_complete_tutorial";
    static constexpr std::string_view kLevelClaimX5 = "level_claim_x5";
    static constexpr std::string_view kDailyPuzzleUnlock = "daily_puzzle_unlock";
    static constexpr std::string_view kDailyLoginUnlock = "daily_login_unlock";
    static constexpr std::string_view kPiggyLevelUnlock = "piggy_unlock";
    static constexpr std::string_view kThrowOutCost = "throw_out_cost";
    static constexpr std::string_view kHintCost = "hint_cost";
    static constexpr std::string_view kShuffleCost = "shuffle_cost";
    static constexpr std::string_view kFreezeCost = "freeze_cost";
    static constexpr std::string_view kSlotMahjongDefault = "slot_mahjong_default";
    static constexpr std::string_view kTotalAdsSkipLevel = "total_ads_skip_level";
    static constexpr std::string_view kTotalLoseTriggerSkip = "total_lose_trigger_skip";
    static constexpr std::string_view kSkipRewardAdsGap = "skip_reward_ads_gap";
};

// Broker scopes of the vibration handler, by their names.
enum class VibrateKey { UIVibrate, DoVibrate };

} // namespace Match3
