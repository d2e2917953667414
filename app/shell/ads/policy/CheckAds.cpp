/*
 * Sets which ad formats may show, from the player's `Vip` level. Apply is tied to changes of that
 * level and, if ads are not ready at the start, also to their initialisation.
 */
#include "app/shell/ads/policy/CheckAds.h"

#include "app/shell/player/UserProperty.h"
#include "engine/scene/SceneFields.h"
#include "framework/ads/Ads.h"

using zelto::ads::Ads;

REGISTER_CLASS(CheckAds);

void CheckAds::OnStart() {
    UserProperty::Subscribe(UserProperty::Vip.Scope(), this, &CheckAds::Apply);
    if (!Ads::Initialized()) Ads::onInitialized.Add(this, &CheckAds::Apply);
}

void CheckAds::Apply() {
    // Any level but 0 skips app-open ads, while ApplyVip reacts only to 1. Level 2 therefore skips
    // them but still shows the banner.
    Ads::SetAppOpenAdsForceSkip(UserProperty::Vip() != 0);
    ApplyVip([] { Ads::ShowBanner(); });
}

void CheckAds::ApplyVip(const std::function<void()>& showBanner) {
    using enum zelto::ads::AdsType;
    if (UserProperty::Vip() == 1) {
        for (const auto type : {BANNER, INTERSTITIAL, NATIVE, APP_OPEN}) Ads::SetDisplayable(type, false);
        Ads::HideBanner();
    } else {
        Ads::SetDisplayable(true);
        showBanner();
    }
}
