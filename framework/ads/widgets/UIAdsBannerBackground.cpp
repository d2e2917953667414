/*
 * Shows and sizes the panel by following the banner. It listens from OnStart on rather than only
 * while enabled, because it switches itself off and must still hear when the banner returns. Each
 * change of visibility or safe area ends in Resize, at once or at the next OnEnable.
 */
#include "framework/ads/widgets/UIAdsBannerBackground.h"

#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "framework/ads/Ads.h"
#include "framework/core/nodes/GameObjectExt.h"
#include "framework/core/screen/SafeArea.h"

namespace zelto::ads {

REGISTER_CLASS(UIAdsBannerBackground);

void UIAdsBannerBackground::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("safeArea", safeArea);
}

void UIAdsBannerBackground::OnStart() {
    Ads::onBannerVisibilityChanged.Add(this, &UIAdsBannerBackground::UpdateBannerBackground);
    FollowBanner();
    if (safeArea) safeArea->onApplied.Add(this, &UIAdsBannerBackground::FollowBanner);
}

void UIAdsBannerBackground::OnEnable() {
    if (std::exchange(pendingResize, false)) Resize();
}

void UIAdsBannerBackground::FollowBanner() {
    UpdateBannerBackground(Ads::IsShowing(AdsType::BANNER));
}

void UIAdsBannerBackground::UpdateBannerBackground(bool visible) {
    SetActive(visible);
    // The node may still be inactive after SetActive(true); the resize then waits for OnEnable.
    if (GetNode().IsActive()) return Resize();
    if (visible) pendingResize = true;
}

void UIAdsBannerBackground::Resize() {
    const float pixelsPerUnit = Canvas::RootOf(GetNode())->ScaleFactor();
    GameObjectExt::CallInNextFrame(this, [this, pixelsPerUnit, bannerHeight = Ads::BannerSize()] {
        const float inset = safeArea && safeArea->ApplyingSafeArea() ? safeArea->GetSafeArea().min.y : 0;
        // Pixels become canvas units: a banner of 150 with an inset of 30, at 3 pixels per unit,
        // gives a height of 60.
        GetNode().SetSizeDelta({0, (bannerHeight + inset) / pixelsPerUnit});
    });
}

} // namespace zelto::ads
