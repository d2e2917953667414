/*
 * Lays a native ad over the content node and shows the background to match. Each enabling makes
 * one attempt; if no ad is ready, the slot waits and the next update with a ready ad fills it.
 * Disabling hides the ad and ends the wait.
 */
#include "framework/ads/widgets/UINativeAds.h"

#include "engine/core/maths/Numbers.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFields.h"
#include "framework/ads/Ads.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/hub/CoreHandler.h"
#include "framework/services/analytics/TrackingManager.h"

namespace zelto::ads {

REGISTER_CLASS(UINativeAds);

void UINativeAds::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("adsType", adsType);
    f.Optional("placementName", placementName.name);
    f.Required("background", background);
    f.Required("content", content);
    f.Optional("textColor", textColor);
    f.Optional("actionColor", actionColor);
    f.Optional("showEvent", showEvent);
    f.Optional("dismissEvent", dismissEvent);
}

void UINativeAds::OnStart() {
    // Until this is set, OnEnable makes no attempt of its own, so the first one is made here and
    // later ones in OnEnable.
    initialized = GlobalConfig::Ins()->adsEnabled;
    if (initialized) return UpdateShowingAds();
    background->SetActive(false);
    content->SetActive(false);
}

void UINativeAds::OnEnable() {
    adsShown = false;
    Ads::Subscribe(AdsType::NATIVE, this, &UINativeAds::OnNativeAdsUpdated, true);
    if (initialized) UpdateShowingAds();
    onNodeActiveChanged(*this, true);
}

void UINativeAds::OnDisable() {
    Ads::Unsubscribe(AdsType::NATIVE, this);
    if (initialized) Ads::HideNative({.type = adsType});
    waitAdsForShow = false;
    onNodeActiveChanged(*this, false);
}

void UINativeAds::UpdateShowingAds() {
    if (!Ads::IsDisplayable(AdsType::NATIVE)) return UpdateVisibility(false);
    const bool ready = Ads::IsNativeAdsReady(adsType, placementName);
    if (ready) {
        ShowAds();
    } else {
        TrackingManager::OnNativeNoFill();
        waitAdsForShow = true;
    }
    UpdateVisibility(ready);
}

void UINativeAds::OnNativeAdsUpdated() {
    // Once an ad is laid, further updates neither replace it nor hide its background until the
    // next enabling.
    if (adsShown) return;
    const bool canShow = Ads::IsNativeAdsReady(adsType, placementName) && Ads::IsDisplayable(AdsType::NATIVE);
    // The wait is cleared only when an ad can be shown, since the exchange isn't reached
    // otherwise.
    if (canShow && std::exchange(waitAdsForShow, false)) ShowAds();
    UpdateVisibility(canShow);
}

void UINativeAds::UpdateVisibility(bool show) {
    background->SetActive(show);
    // Both signals fire on each call, with opposite values.
    showEvent(show);
    dismissEvent(!show);
}

void UINativeAds::ShowAds() {
    // Set before the call, so that an update raised during it is ignored.
    adsShown = true;
    Ads::ShowNative({placementName, adsType, DeviceRect(), textColor, actionColor});
}

AdsRect UINativeAds::DeviceRect() const {
    const float resolution = CoreHandler::scaleFactor;
    const Vec2 topLeft = Canvas::WorldToScreen(*content, content->WorldCorners()[1]) / resolution;
    const Vec2 size = content->Size() * Canvas::RootOf(*content)->ScaleFactor() / resolution;
    const float screenHeight = Screen::Size().y / resolution;
    // The screen's y runs upwards, while the ad's is measured down from the top. On a screen 2400
    // pixels high at a scale of 3, a corner at 1800 becomes 800 - 600 = 200. A corner above the
    // screen gives 0.
    return {topLeft.x, Clamp(screenHeight - topLeft.y, 0, screenHeight), size.x, size.y};
}

} // namespace zelto::ads
