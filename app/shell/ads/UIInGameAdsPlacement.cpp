/*
 * Switches a slot's immersive node on or off by asking the current ad manager about the slot's
 * placement.
 */
#include "app/shell/ads/UIInGameAdsPlacement.h"

#include "engine/scene/SceneFields.h"

REGISTER_CLASS(UIInGameAdsPlacement);

bool UIInGameAdsPlacement::CheckShowImmersiveAds(ImmersiveAdsPlacementName placement) {
    const Ref<AdsManager> ads = AdsManager::Ins();
    return ads && ads->GetStatusShowImmersiveAds(placement);
}

void UIInGameAdsPlacement::Show() {
    // Sets the node either way, so a later call can also hide it again.
    if (immerisveAdsNode) immerisveAdsNode->SetActive(CheckShowImmersiveAds(inGameAdsPlacementName));
}

void UIInGameAdsPlacement::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("inGameAdsPlacementName", inGameAdsPlacementName);
    f.Optional("immerisveAdsNode", immerisveAdsNode);
}
