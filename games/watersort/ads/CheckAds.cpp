/*
 * Ties ad display to the VIP property: a change of the stat reaches UpdateAdsAvailable through one
 * subscription, and a completed purchase calls it directly. AdsBootStep asks for the banner on its
 * own during start-up, without looking at that property.
 */
#include "games/watersort/ads/CheckAds.h"

#include "app/shell/player/UserProperty.h"
#include "engine/scene/SceneFields.h"
#include "framework/ads/Ads.h"
#include "games/watersort/ads/AdsExt.h"

namespace CoreKavo {

REGISTER_CLASS(CheckAds);
REGISTER_CLASS(AdsBootStep);

void CheckAds::Init() {
    // std::exchange sets the flag and returns its old value, so a second call leaves before
    // subscribing twice.
    if (std::exchange(subscribed, true)) return;
    UserProperty::Subscribe(UserProperty::Vip.Scope(), this, &CheckAds::UpdateAdsAvailable);
}

void CheckAds::OnDestroy() {
    if (subscribed) UserProperty::Unsubscribe(UserProperty::Vip.Scope(), this);
}

void CheckAds::UpdateAdsAvailable() {
    using zelto::ads::Ads;
    using zelto::ads::AdsType;
    if (UserProperty::Vip() == 1) {
        // Types outside this list keep whatever display state they had.
        for (const AdsType type : {AdsType::BANNER, AdsType::INTERSTITIAL, AdsType::NATIVE, AdsType::APP_OPEN}) {
            Ads::SetDisplayable(type, false);
        }
        AdsExt::HideBanner();
        return;
    }
    Ads::SetDisplayable(true);
    AdsExt::ShowBanner("");
}

void CheckAds::ShowNoAdsPopup(const std::function<void(bool)>& callback) {
    callback(UserProperty::Vip() == 1);
}

void AdsBootStep::OnStep() {
    AdsExt::ShowBanner("");
    Complete();
}

} // namespace CoreKavo
