/*
 * Connects the shared native ad events to one displayer. A load is passed to the displayer's own
 * listeners, a failed load goes to analytics.
 */
#include "framework/ads/native/NativeAdsDisplayer.h"

#include "framework/ads/native/NativeAdsEvent.h"
#include "framework/services/analytics/TrackingManager.h"

namespace zelto::ads {

void NativeAdsDisplayer::Init() {
    NativeAdsEvent::onAdLoaded.Add(this, &NativeAdsDisplayer::OnAdLoaded);
    NativeAdsEvent::onAdLoadedFailed.Add(this, &NativeAdsDisplayer::OnAdLoadedFailed);
    NativeAdsEvent::onAdsPaidEvent.Add(this, &NativeAdsDisplayer::OnPaidEvent);
}

void NativeAdsDisplayer::OnAdLoaded(const std::string& key) {
    // The event brings no AdsInfo, so listeners of onAdsLoaded must accept null.
    onAdsLoaded(nullptr);
}

void NativeAdsDisplayer::OnAdLoadedFailed(const std::string& key, const std::string& adPlacement) {
    TrackingManager::OnNativeLoadFailed(NetworkName(), adPlacement);
}

} // namespace zelto::ads
