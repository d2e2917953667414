// The mode's interstitials: after a won level on the steps of the play mode's remote list, after a confirmed loss
// and on leaving a level, for the free play modes only. `onDone` always runs, shown or not.
#pragma once

#include <functional>

#include "games/screwpuzzle/rules/Types.h"

namespace HZ::AdsController {

// The testers' switch: off, the mode shows no interstitial.
void ToggleShowAds();
bool IsShowAds();
void ShowWinInterstitial(PlayModeRequirement requirement, int midStep, std::function<void()> onDone);
void ShowLossInterstitial(PlayModeRequirement requirement, std::function<void()> onDone);
void ShowHomeInterstitial(PlayModeRequirement requirement, std::function<void()> onDone);

} // namespace HZ::AdsController
