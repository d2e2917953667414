// Water sort's side of the ads: no banner, interstitial, native or app-open ad for a VIP player, rewarded ads kept.
#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace CoreKavo::AdsExt {

// Read once, when first asked.
bool IsUserVip();
void ShowBanner(const std::string& adsPlacementName);
void HideBanner();
void ShowInterstitial(const std::string& context, const std::string& adsPlacementName);
void ShowRewardAds(const std::string& context, Callback<bool> onCompleted, const std::string& adsPlacementName);
// The mode's placement from the app's mode asset and a suffix: "water_quit_level".
std::string Placement(const std::string& suffix);

} // namespace CoreKavo::AdsExt
