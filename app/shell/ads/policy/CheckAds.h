// Applies the player's no-ads level to the ad formats. Rewarded ads are never switched off.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

class CheckAds : public Component {
public:
    // The rule by `Vip`: 1 switches the banner, interstitial, native and app-open formats off and hides the banner;
    // anything else switches the ads on and shows the banner through `showBanner`.
    static void ApplyVip(const std::function<void()>& showBanner);

private:
    void OnStart() override;
    void Apply();
};
