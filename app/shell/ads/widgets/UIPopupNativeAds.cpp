/*
 * Shows the ad nodes a short delay after the popup has opened and takes them down as it starts to
 * hide. In between, OnUpdate compares the number of visible popups with the number at opening, and
 * hides or restores the nodes.
 */
#include "app/shell/ads/widgets/UIPopupNativeAds.h"

#include "engine/scene/SceneFields.h"

REGISTER_CLASS(UIPopupNativeAds);

// Killing the delay first keeps a pending show from undoing a SetAds(false).
void UIPopupNativeAds::SetAds(bool show) {
    if (!uiNativeAds) return;
    showAdsTween.Kill();
    SetAdNodes(show);
}

void UIPopupNativeAds::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("uiNativeAds", uiNativeAds);
    f.Optional("uiImmersiveAds", uiImmersiveAds);
    f.Optional("showNativeAdsDelay", showNativeAdsDelay);
    f.Optional("minAdsDelay", minAdsDelay);
}

void UIPopupNativeAds::OnCreate() {
    BasePopup::OnCreate();
    SetAdNodes(false);
}

void UIPopupNativeAds::OnShowDone() {
    BasePopup::OnShowDone();
    lastPopupCount = Popups::VisibleCount();
    // As SetAds(true), but for killing this very call: nothing without the native widget.
    showAdsTween = Tween::Delay(this, std::min(showNativeAdsDelay, minAdsDelay), [this] {
        if (uiNativeAds) SetAdNodes(true);
    });
}

void UIPopupNativeAds::OnWillHide() {
    BasePopup::OnWillHide();
    SetAds(false);
}

// If 1 popup was visible at opening and now there are 2, the ads go down and isAdsHiding is set.
// They return here only with that flag.
void UIPopupNativeAds::OnUpdate() {
    if (!lastPopupCount || !uiNativeAds) return;
    const bool isCovered = Popups::VisibleCount() > *lastPopupCount;
    const bool adsAreUp = uiNativeAds->IsActiveSelf();
    if (isCovered ? adsAreUp : isAdsHiding && !adsAreUp) {
        isAdsHiding = isCovered;
        SetAdNodes(!isCovered);
    }
}

void UIPopupNativeAds::SetAdNodes(bool active) {
    if (uiNativeAds) uiNativeAds->SetActive(active);
    if (uiImmersiveAds) uiImmersiveAds->SetActive(active);
}
