// The matching modes' interstitial gates: none up to level 3 or for a player who pays; the callback runs once either
// way, at once when no ad shows.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "games/tilematch/shell/ShellMode.h"

namespace tilematch::shell::AdsLevelHandler {

inline constexpr int levelStartShowInterstitial = 3;

// Never on a device.
inline bool IsEditor() {
    return false;
}
// Whether the gate asks for an ad at this level.
bool WantsInterstitial(int level, int vip);
void CheckInterstitialAds(const ShellMode& mode, const std::string& tracking, Callback<> callBack);

} // namespace tilematch::shell::AdsLevelHandler

namespace Match3::CustomAdsManager {

// The triple mode's gate with no level check: an interstitial for a player who doesn't pay, when the ads allow one;
// the callback runs once either way, at once when no ad shows.
void ShowInterstitialAds(const std::string& tracking, Callback<> callBack);

} // namespace Match3::CustomAdsManager
