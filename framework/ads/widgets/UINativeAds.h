// A place in a layout over which a native ad is laid, once each time that it is enabled.
#pragma once

#include "engine/scene/Signal.h"
#include "framework/ads/native/NativeAdsData.h"

namespace zelto::ads {

class UINativeAds : public Component {
public:
    void Describe(Fields& f) override;

    // Any slot has been enabled or disabled.
    static inline Event<UINativeAds&, bool> onNodeActiveChanged;

    NativeAdsType adsType = NativeAdsType::MEDIUM;
    NativeAdsPlacementName placementName;
    Ref<Node> background; // active while there is an ad
    Ref<Node> content;    // where the ad goes
    Color textColor = Color::White();
    Color actionColor = Color::White();
    Signal<bool> showEvent;
    Signal<bool> dismissEvent;

private:
    void OnCreate() override { placementName.type = adsType; }
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateShowingAds();
    void OnNativeAdsUpdated();
    void UpdateVisibility(bool show);
    void ShowAds();
    AdsRect DeviceRect() const;

    bool initialized = false;
    bool waitAdsForShow = false;
    bool adsShown = false;
};

} // namespace zelto::ads
