/*
 * Makes room for the banner by switching a screen between two layouts whenever the banner's
 * visibility changes.
 */
#include "app/shell/ads/widgets/ModSizeScreenForAds.h"

#include "engine/scene/SceneFields.h"
#include "framework/ads/Ads.h"

REGISTER_CLASS(ModSizeScreenForAds);

// The view's lower edge rises by the same height the ad strip gets, so the two change together.
// Horizontal values are kept.
void ModSizeScreenForAds::AdsView() {
    viewRect->SetOffsets({viewRect->OffsetMin().x, bannerHeight}, viewRect->OffsetMax());
    adsRect->SetSizeDelta({adsRect->SizeDelta().x, bannerHeight});
    adsRect->SetActive(true);
}

// Clears all four offsets, not just the lower one, so the view fills its anchors.
void ModSizeScreenForAds::NoAdsView() {
    viewRect->SetOffsets(Vec2(0), Vec2(0));
    adsRect->SetActive(false);
}

void ModSizeScreenForAds::Describe(Fields& f) {
    SingletonMono::Describe(f);
    f.Optional("isHideAdsBegin", isHideAdsBegin);
    f.Required("viewRect", viewRect);
    f.Required("adsRect", adsRect);
    f.Required("bannerHeight", bannerHeight);
}

void ModSizeScreenForAds::OnCreate() {
    zelto::ads::Ads::onBannerVisibilityChanged.Add(this, &ModSizeScreenForAds::ChangeViewRect);
    // Without this flag the authored layout stays until the first visibility event.
    if (isHideAdsBegin) NoAdsView();
}
