// Which won levels of a run are followed by an interstitial: the steps of a remote list, one list for the free play
// modes and one for the rewarded-ad ones; a bought play mode never gets one.
#pragma once

#include <string_view>
#include <vector>

#include "games/screwpuzzle/rules/Types.h"

namespace HZ {

inline constexpr const char* kFreeStreakAdsKey = "minigame_interstitial_ads_streak_1";
inline constexpr const char* kFreeStreakAdsDefault = "3 6 9";
inline constexpr const char* kRewardedStreakAdsKey = "minigame_interstitial_ads_streak_2";
inline constexpr const char* kRewardedStreakAdsDefault = "4 8 10 12";

// `steps` is filled from `remoteText` on its first use and kept.
bool IsShowWinInterAds(PlayModeRequirement requirement, int midStep, std::vector<int>& steps,
                       std::string_view remoteText);

} // namespace HZ
