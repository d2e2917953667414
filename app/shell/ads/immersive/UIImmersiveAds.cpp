/*
 * Announces its square when enabled and withdraws it when disabled, through the manager's static
 * events, so it needs no reference to the manager or the presenter.
 */
#include "app/shell/ads/immersive/UIImmersiveAds.h"

#include "app/shell/ads/immersive/ImmersiveAdsConfig.h"
#include "app/shell/ads/immersive/ImmersiveAdsManager.h"
#include "app/shell/player/UserProperty.h"
#include "engine/scene/SceneFields.h"

REGISTER_CLASS(UIImmersiveAds);
REGISTER_CLASS(UIInGameImmersiveAds);
REGISTER_CLASS(UIPopupImmersiveAds);

void UIImmersiveAds::ShowImmersiveAd() const {
    ImmersiveAdsManager::showImmersiveAdsEvent(immersiveAdsInfor);
}

void UIImmersiveAds::HideImmersiveAd() const {
    // Sends the same record as the show call, because the manager finds its entry by comparing
    // node and tag.
    ImmersiveAdsManager::hideImmersiveAdsEvent(immersiveAdsInfor);
}

void UIImmersiveAds::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("contentAds", immersiveAdsInfor.contentAds);
    f.Optional("adsPlacementTag", immersiveAdsInfor.adsPlacementTag);
}

void UIImmersiveAds::OnEnable() {
    UserProperty::Subscribe(UserProperty::Vip.Scope(), this, &UIImmersiveAds::OnVipChanged);
    ShowImmersiveAd();
}

void UIImmersiveAds::OnDisable() {
    UserProperty::Unsubscribe(UserProperty::Vip.Scope(), this);
    HideImmersiveAd();
}

void UIImmersiveAds::OnVipChanged() {
    // When the gate shuts, this switches the component off, and OnDisable then withdraws the
    // square.
    SetActive(ImmersiveAdsHelper::CheckShowImmersiveAds());
}
