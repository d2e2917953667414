// The remote values that steer ads.
#pragma once

namespace zelto::ads::RemoteConfigKey {

// String keys that the ad controllers pass to RemoteConfig, along with the matching value from the
// ad settings as the default. They have to match the names on the remote side exactly.
inline constexpr const char* AppOpenShowLevel = "appopen_ads_show_level";
inline constexpr const char* InterShowLevel = "interstitial_ads_show_level";
inline constexpr const char* RewardedShowLevel = "rewarded_ads_show_level";
inline constexpr const char* BannerShowLevel = "banner_ads_show_level";
inline constexpr const char* NativeShowLevel = "native_ads_show_level";

// The three gap values are whole seconds, read when an ad closes, so a changed value counts from
// the next close.
inline constexpr const char* InterShowGap = "interstitial_ads_show_gap";
inline constexpr const char* RewardedShowGapInter = "rewarded_ads_show_gap_inter";
inline constexpr const char* AppOpenShowGap = "appopen_ads_show_gap";
inline constexpr const char* ShowAppOpenAtFirstLaunch = "show_app_open_ads_first_launch";

inline constexpr const char* BidFloorInter = "bft_inter";
inline constexpr const char* BidFloorReward = "bft_reward";
inline constexpr const char* BidFloorAppOpen = "bft_appopen";

inline constexpr const char* NativeDelayRefresh = "native_delay_refresh";

} // namespace zelto::ads::RemoteConfigKey
