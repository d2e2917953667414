// The mode's interstitials: after a won level on the steps of the play mode's remote list, after a confirmed loss
// and on leaving a level, for the free play modes only. `onDone` always runs, shown or not.
#pragma once

#include <functional>

#include "framework/ads/config/AdsType.h"
#include "games/screwpuzzle/rules/Types.h"

namespace HZ::AdsController {

// Once the mode's scene starts: the ads are on again, the win steps are read from the remote lists afresh, and the
// mode's banner shows.
void Start();
// The testers' switch: off, the mode shows no interstitial.
void ToggleShowAds();
bool IsShowAds();
// The switch, then the ads service's own: enabled, displayable, and an ad at hand.
bool IsAdsReady(zelto::ads::AdsType type);
void ShowWinInterstitial(PlayModeRequirement requirement, int midStep, std::function<void()> onDone);
void ShowLossInterstitial(PlayModeRequirement requirement, std::function<void()> onDone);
// For a retry after failing; no flow of the mode asks for it.
void ShowFailRetryInterstitial(PlayModeRequirement requirement, std::function<void()> onDone);
void ShowSettingHomeInterstitial(PlayModeRequirement requirement, std::function<void()> onDone);

} // namespace HZ::AdsController
