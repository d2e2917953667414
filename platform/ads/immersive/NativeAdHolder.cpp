/*
 * Fetches a native ad by script and builds its creative in the scene, while the impression and the
 * payment wait for the holder's next update. The flag awaitsImpression carries that from
 * BuildCreative to OnUpdate.
 */
#include "platform/ads/immersive/NativeAdHolder.h"

#include "engine/core/maths/Numbers.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "platform/ads/local/AdScript.h"
#include "platform/ads/screens/TestAdView.h"

namespace platform {
namespace {

constexpr const char* AdUnit = "immersive";
constexpr double MicrosPerDollar = 1e6;

} // namespace

REGISTER_CLASS(NativeAdHolder);

void NativeAdHolder::FetchAd() {
    onAdRequest();
    const auto filled = [this] {
        // Built first, so that handlers of the two events find the creative in place.
        BuildCreative();
        onFetchLoaded();
        onAdLoaded();
    };
    AdScript::For(AdUnit).AnswerLoad(this, filled, [this](const AdError&) {
        onFetchNoFill();
        onAdFailed();
    });
}

void NativeAdHolder::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("creative", creative);
    f.Required("adBadgeFrame", adBadgeFrame);
    f.Required("adDisplay", adDisplay);
    f.Optional("logo", logo);
    f.Required("fixedAspectRatioFormats", fixedAspectRatioFormats);
}

// An ad that loads while the holder is hidden counts once it is seen.
void NativeAdHolder::OnUpdate() {
    // Cleared as it is read, so one fill counts one impression however many frames follow.
    if (!std::exchange(awaitsImpression, false)) return;
    onAdImpression();
    // In millionths of a dollar: a revenue of 0.002 is reported as 2000.
    onAdPaid({.value = RoundToInt<int64_t>(AdScript::For(AdUnit).revenue * MicrosPerDollar), .currencyCode = "USD"});
}

void NativeAdHolder::BuildCreative() {
    const Ref<Node> root = creative.Instantiate(fixedAspectRatioFormats.at(0));
    root->SetLocalScale(adResizeScale);
    TestAdView& view = *root->Get<TestAdView>();
    view.ShowNextCreative();
    // Each fill instantiates a new view, so each needs its own click handler.
    view.onClicked.Add(this, [this] { onAdClicked(); });
    awaitsImpression = true;
}

} // namespace platform
