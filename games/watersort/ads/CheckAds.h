// Switches the ads that a VIP player doesn't get (banner, interstitial, native, app-open) off whenever the no-ads stat
// changes, and on again with the banner for everyone else. Rewarded ads stay.
#pragma once

#include "engine/scene/Component.h"

namespace CoreKavo {

class CheckAds : public Component {
public:
    void Init();
    void UpdateAdsAvailable();
    // Answers with whether the player has no ads; it shows nothing.
    static void ShowNoAdsPopup(const std::function<void(bool)>& callback);

private:
    void OnStart() override { Init(); }
    void OnDestroy() override;
    bool subscribed = false;
};

} // namespace CoreKavo
