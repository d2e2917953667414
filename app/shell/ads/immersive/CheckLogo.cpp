/*
 * Keeps the big picture at alpha 0 and, half a second after the holder loads an ad, raises it to 1
 * if the logo still has no sprite.
 */
#include "app/shell/ads/immersive/CheckLogo.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"

namespace {

// The logo arrives a little after its ad.
constexpr float LogoWait = 0.5f;

} // namespace

REGISTER_CLASS(CheckLogo);

void CheckLogo::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("nativeAdHolder", nativeAdHolder);
    f.Required("bigImgCanvasGrp", bigImgCanvasGrp);
}

void CheckLogo::OnCreate() {
    bigImgCanvasGrp->SetAlpha(0);
    if (!nativeAdHolder) {
        nativeAdHolder = GetNode().GetInParents<platform::NativeAdHolder>();
        if (!nativeAdHolder) return Log::Warning("[CheckLogo] no holder is assigned");
        Log::Info("[CheckLogo] the holder was assigned at run time");
    }
    nativeAdHolder->onAdLoaded.Add(this, &CheckLogo::OnAdLoaded);
    // Cleared because a sprite found here after the wait counts as the advertiser's logo.
    if (nativeAdHolder->logo) nativeAdHolder->logo->SetSprite({});
}

void CheckLogo::OnAdLoaded() {
    // The ad before may have left the picture showing.
    bigImgCanvasGrp->SetAlpha(0);
    StartRoutine(this, ShowBigImageWithoutLogo());
}

Routine CheckLogo::ShowBigImageWithoutLogo() {
    co_await Seconds(LogoWait);
    // Holder and logo are tested after the wait, as either may have gone meanwhile.
    if (!nativeAdHolder || !nativeAdHolder->logo || nativeAdHolder->logo->GetSprite()) co_return;
    bigImgCanvasGrp->SetAlpha(1);
    bigImgCanvasGrp->SetActive(true);
}
