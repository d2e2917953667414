/*
 * Gives a popup a slot for a native ad and controls when it can be scrolled and touched. OnCreate
 * picks the size with or without ads and hides the slot, OnShowDone brings the slot in after a
 * delay, and OnWillHide takes it away. In between, OnUpdate hides it while further popups lie on
 * top, judging by the number of popups noted in OnShowDone.
 */
#include "app/shell/popups/UIPopupExt.h"

#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scrolling/ScrollView.h"

REGISTER_CLASS(UIPopupExt);

// With a vipStatCondition of 1, a stat of 0 allows ads and a stat of 1 rules them out.
bool UIPopupExt::AdsAvailable() const {
    return zelto::UserData::Stat(vipStatId).AsInt() != vipStatCondition;
}

void UIPopupExt::ShowNativeAdsManual(bool show) {
    if (nativeAdsManual && uiNativeAds) uiNativeAds->SetActive(show);
}

void UIPopupExt::SetNativeAds(bool show) {
    if (!uiNativeAds) return;
    // A show that is still waiting must not undo a later hide.
    adsChange.Kill();
    // Availability is asked when the delay ends, so a change during the wait still counts.
    adsChange = Tween::Delay(this, show ? showNativeAdsDelay : 0,
                             [this, show] { uiNativeAds->SetActive(show && AdsAvailable()); });
}

void UIPopupExt::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("uiNativeAds", uiNativeAds);
    f.Optional("nativeAdsContainerForLayout", nativeAdsContainerForLayout);
    f.Optional("showNativeAdsDelay", showNativeAdsDelay);
    f.Optional("nativeAdsManual", nativeAdsManual);
    f.Optional("vipStatId", vipStatId);
    f.Optional("vipStatCondition", vipStatCondition);
    f.Optional("popupContainer", popupContainer);
    f.Optional("noAdsSize", noAdsSize);
    f.Optional("adsSize", adsSize);
    f.Optional("closeButtonList", closeButtonList);
    f.Optional("scrollViewList", scrollViewList);
}

void UIPopupExt::OnCreate() {
    BasePopup::OnCreate();
    if (popupContainer) popupContainer->SetSizeDelta(AdsAvailable() ? adsSize : noAdsSize);
    if (nativeAdsContainerForLayout) nativeAdsContainerForLayout->SetActive(AdsAvailable());
    if (uiNativeAds) uiNativeAds->SetActive(false);
    for (const Ref<Button>& button : closeButtonList) button->onClick.Add(this, &UIPopupExt::OnCloseButtonTap);
}

void UIPopupExt::OnUpdate() {
    // There is no count to compare with until OnShowDone has noted one.
    if (!lastPopupCount || nativeAdsManual || !uiNativeAds || UserProperty::Vip() != 0) return;
    const bool covered = Popups::VisibleCount() > *lastPopupCount;
    const bool shown = uiNativeAds->IsActiveSelf();
    // Noted at 1, a second popup makes the count 2 and hides a visible slot; back at 1, the slot
    // returns. The flag limits that return to a slot hidden here, so one still waiting for its
    // delay isn't shown early.
    if (covered ? shown : !shown && isAdsHiding) {
        isAdsHiding = covered;
        uiNativeAds->SetActive(!covered);
    }
}

void UIPopupExt::OnShowDone() {
    lastPopupCount = Popups::VisibleCount();
    SetScrolling(true);
    if (!nativeAdsManual) SetNativeAds(true);
    SetTouchable(true);
}

void UIPopupExt::OnWillHide() {
    SetNativeAds(false);
    // Touches end as the hide begins, so no button answers while the popup closes.
    SetTouchable(false);
    onWillHide();
}

void UIPopupExt::SetScrolling(bool on) const {
    for (const Ref<ScrollView>& view : scrollViewList) view->SetEnabled(on);
}

void UIPopupExt::SetTouchable(bool on) const {
    GetPopup().ContainerGroup()->blocksRaycasts = on;
}
