/*
 * Sizes the popup's container on show, reveals the ad node after a delay once opening is done, and
 * hides it again as closing begins.
 */
#include "app/shell/ads/widgets/UIAdsPopup.h"

#include "app/shell/player/UserProperty.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"

REGISTER_CLASS(UIAdsPopup);

void UIAdsPopup::CheckAds() {
    if (containerRect) containerRect->SetSizeDelta(UserProperty::Vip() == 1 ? noAdsSize : adsSize);
}

void UIAdsPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("adsNode", adsNode);
    f.Optional("containerRect", containerRect);
    f.Optional("noAdsSize", noAdsSize);
    f.Optional("adsSize", adsSize);
    f.Optional("delayTime", delayTime);
}

// The level is read when the delay ends, not when it starts, so a purchase made in between keeps
// the ad node hidden.
void UIAdsPopup::OnShowDone() {
    BasePopup::OnShowDone();
    // Unscaled, as a popup over a paused level still shows its ad.
    Tween::Delay(this, delayTime, [this] { adsNode->SetActive(UserProperty::Vip() == 0); }).Unscaled();
}

void UIAdsPopup::OnWillHide() {
    BasePopup::OnWillHide();
    adsNode->SetActive(false);
}
