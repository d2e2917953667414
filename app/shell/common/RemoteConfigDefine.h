// The remote keys that the deal game and the app around it read. Each reader brings its own default.
#pragma once

namespace RemoteConfigDefine {

// These strings are the lookup keys: a constant can be renamed freely, but a changed string no
// longer finds the value stored under the old key.
inline constexpr const char* InterstitialAdsShowGap = "interstitial_ads_show_gap";
inline constexpr const char* MinigameAdsStreak1 = "minigame_interstitial_ads_streak_1";
inline constexpr const char* MinigameAdsStreak2 = "minigame_interstitial_ads_streak_2";
// Six keys follow, for free, ads and iap, each with a 16 and a 24. They share one type, so the
// compiler won't notice if a reader picks the wrong one.
inline constexpr const char* InterAfterRoundFree16 = "inter_after_round_free_16_specific_rounds";
inline constexpr const char* InterAfterRoundFree24 = "inter_after_round_free_24_specific_rounds";
inline constexpr const char* InterAfterRoundAds16 = "inter_after_round_ads_16_specific_rounds";
inline constexpr const char* InterAfterRoundAds24 = "inter_after_round_ads_24_specific_rounds";
inline constexpr const char* InterAfterRoundIap16 = "inter_after_round_iap_16_specific_rounds";
inline constexpr const char* InterAfterRoundIap24 = "inter_after_round_iap_24_specific_rounds";
inline constexpr const char* MiniGameUnlockDealPlayCount = "mini_game_unlock_deal_play_count";
inline constexpr const char* BoosterHintEnabled = "booster_hint_enabled";
inline constexpr const char* BoosterUndoEnabled = "booster_undo_enabled";
inline constexpr const char* BoosterHintUseScope = "booster_hint_use_scope";
inline constexpr const char* BoosterUndoUseScope = "booster_undo_use_scope";
inline constexpr const char* TradplusEnabled = "tradplus_enabled";
inline constexpr const char* BankerPanicMultiplier = "banker_panic_multiplier";
inline constexpr const char* SwapProtectGames = "swap_protect_games";
inline constexpr const char* CashOutAvgMultiplier = "cash_out_avg_multiplier";
// The constant says "Double" but the key says "x5", so search for both when tracing its use.
inline constexpr const char* CaseDoubleIcon = "x5_case_icon";
// The key here shares the "x5_case" prefix with the icon's, which the constant's name doesn't
// show.
inline constexpr const char* BonusPosition = "x5_case_position";

} // namespace RemoteConfigDefine
