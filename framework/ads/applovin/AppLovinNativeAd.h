// The main library's native ads, which its plug-in draws.
#pragma once

#include "framework/ads/native/NativeAdsDisplayer.h"

namespace zelto::ads {

class AppLovinNativeAd : public NativeAdsDisplayer {
public:
    using NativeAdsDisplayer::NativeAdsDisplayer;

    void Init() override;
    void Show() override;
    void Hide() override;
    bool IsAdsReady(const NativeAdsPlacementName& placementName, NativeAdsType adsType) const override;

private:
    void OnPaidEvent(const AdsValue& adsValue) override;
};

} // namespace zelto::ads
