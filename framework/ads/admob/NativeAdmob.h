// Starts the second plug-in, and turns its messages, from any thread, into events on the main one.
#pragma once

#include "framework/ads/config/AdsSettings.h"
#include "framework/ads/networks/AdsValue.h"
#include "framework/core/singletons/SingletonMono.h"

namespace zelto::ads {

class NativeAdmob : public SingletonMono<NativeAdmob> {
public:
    struct RewardedInterstitialEvent {
        static inline Event<> onAdsLoaded, onAdsFailedToLoad, onAdsImpression;
        static inline Event<> onAdsDidPresentFullScreenContent, onAdsFailedToPresentFullScreenContent;
        static inline Event<> onAdsDidDismissFullScreenContent;
        // The reward's type and amount.
        static inline Event<const std::string&, int> onAdsRewarded;
        static inline Event<const AdsValue&> onAdsPaidEvent;
    };

    void Initialize(const NativeAdsConfig& nativeConfig);
    // The plug-in takes its delay only at the start.
    void SetDelayRefresh(int seconds) {}

    void Describe(Fields& f) override;

    Event<> onInitialized;

private:
    void OnStart() override;

    void OnInit();
    template <const Event<>& Raised>
    void Relay();
    template <const Event<const std::string&>& Raised>
    void RelayText(const std::string& text);
    void OnNativeLoadedAdFailed(const std::string& message);
    void OnNativeAdPaid(const std::string& message);
    void OnAppOpenPaid(const std::string& message);
    void OnRewardInterPaid(const std::string& message);
    void OnRewarded(const std::string& message);
};

} // namespace zelto::ads
