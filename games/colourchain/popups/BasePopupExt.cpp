/*
 * Sizes a popup's body and runs its ad slot and touches through the popup's life cycle. OnCreate
 * asks once whether a native ad is ready and picks the body size from the answer, OnShowDone
 * starts the delay after which the slot appears, and OnWillHide takes both slot and touches away.
 * Each override calls the BasePopup one first.
 */
#include "games/colourchain/popups/BasePopupExt.h"

#include "app/shell/player/UserProperty.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popup.h"
#include "framework/ads/Ads.h"
#include "framework/ads/config/AdsPlacementName.h"

namespace ZMR {

REGISTER_CLASS(BasePopupExt);

void BasePopupExt::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("listCloseButton", listCloseButton);
    f.Optional("adsNode", adsNode);
    f.Optional("delayWhenShowAds", delayWhenShowAds);
    f.Optional("nativeType", nativeType);
    f.Optional("containerRectt", containerRectt);
    f.Optional("noAdsSize", noAdsSize);
    f.Optional("adsSize", adsSize);
    f.Action("OnCloseButtonTap", &BasePopupExt::OnCloseButtonTap);
}

bool BasePopupExt::AdsAvailable() {
    return UserProperty::Vip() == 0;
}

void BasePopupExt::OnCreate() {
    BasePopup::OnCreate();
    if (adsNode) {
        // The answer is kept in canShowAd, so an ad that gets ready later does not open a slot the
        // body left no room for.
        canShowAd = zelto::ads::Ads::IsNativeAdsReady(nativeType, zelto::ads::NativeAdsPlacementName{});
        if (containerRectt) containerRectt->SetSize(AdsAvailable() && canShowAd ? adsSize : noAdsSize);
        adsNode->SetActive(false);
    }
    for (const Ref<Button>& button : listCloseButton) {
        if (button) button->onClick.Add(this, [this] { OnCloseButtonTap(); });
    }
}

void BasePopupExt::OnShow() {
    BasePopup::OnShow();
    // Touches wait until the popup has come in.
    SetTouchable(false);
}

void BasePopupExt::OnShowDone() {
    BasePopup::OnShowDone();
    if (adsNode) {
        showAdsTween.Kill();
        showAdsTween = Tween::Delay(this, delayWhenShowAds, [this] {
            // VIP is asked again when the delay ends: a player who became VIP since OnCreate gets
            // no ad, though the body keeps its size.
            if (adsNode) adsNode->SetActive(AdsAvailable() && canShowAd);
            showAdsTween = {};
        });
        isAdsShowing = true;
    }
    SetTouchable(true);
}

void BasePopupExt::OnWillHide() {
    BasePopup::OnWillHide();
    if (adsNode) {
        adsNode->SetActive(false);
        isAdsShowing = false;
        showAdsTween.Kill();
        showAdsTween = {};
    }
    SetTouchable(false);
    // Runs last, so the slot is off and touches are blocked before the callback starts whatever
    // comes next.
    if (onWillHide) onWillHide();
}

void BasePopupExt::SetTouchable(bool on) {
    const Ref<Popup> popup = Get<Popup>();
    if (!popup) return;
    if (const Ref<CanvasGroup> group = popup->ContainerGroup()) group->blocksRaycasts = on;
}

} // namespace ZMR
