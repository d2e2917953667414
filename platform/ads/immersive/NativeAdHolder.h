// Stands in for the in-layout ad library's holder, which builds its ads inside the game's own UI.
#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "platform/ads/AdSource.h"

inline namespace engine {
class Image;
}

namespace platform {

struct AdValue {
    int precision = 0;
    int64_t value = 0; // in millionths
    std::string currencyCode;
};

// The settings script it as the ad unit "immersive". A real holder may raise its events on any thread.
class NativeAdHolder : public Component {
public:
    // Asks for a creative. The older ones stay until the game removes them.
    void FetchAd();

    void Describe(Fields& f) override;

    std::string adTag;
    // The scale of the creatives to come.
    float adResizeScale = 1;
    Ref<Node> adBadgeFrame;
    Ref<Node> adDisplay;
    // The advertiser's logo, for a display that has one.
    Ref<Image> logo;
    // The parents of the creatives, one for each shape.
    std::vector<Ref<Node>> fixedAspectRatioFormats;

    Event<> onAdRequest, onFetchLoaded, onFetchNoFill;
    Event<> onAdLoaded, onAdFailed, onAdImpression, onAdClicked;
    Event<const AdValue&> onAdPaid;

private:
    void OnUpdate() override;
    void BuildCreative();

    Template<> creative;
    bool awaitsImpression = false;
};

} // namespace platform
