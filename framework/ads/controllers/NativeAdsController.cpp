/*
 * Shows native ads of each size through the one displayer that OnAllSet picks. The set showings
 * holds the sizes on screen, so a repeated show or an unmatched hide does nothing. The displayer
 * learns which ad is meant from adsData, which is therefore set before each Show and Hide.
 */
#include "framework/ads/controllers/NativeAdsController.h"

#include "engine/core/Log.h"
#include "framework/ads/native/NativeAdsDisplayer.h"

namespace zelto::ads {

void NativeAdsController::AddDisplayer(AdsDisplayer& displayer) {
    if (dynamic_cast<NativeAdsDisplayer*>(&displayer)) return AdsController::AddDisplayer(displayer);
    Log::Error("NativeAdsController only accept NativeAdsDisplayer");
}

void NativeAdsController::OnAllSet() {
    // The cast holds because AddDisplayer admits no other kind.
    nativeAd = static_cast<NativeAdsDisplayer*>(EnableSoleDisplayer());
}

bool NativeAdsController::IsAdReady(const NativeAdsPlacementName& placementName, NativeAdsType adsType) const {
    return nativeAd && nativeAd->IsAdsReady(placementName, adsType);
}

void NativeAdsController::ShowAds(const NativeAdsData& adsData) {
    if (!enabled || !nativeAd || showings.contains(adsData.type)) return;
    nativeAd->adsData = adsData;
    nativeAd->Show();
    showings.insert(adsData.type);
    onAdsShow(*nativeAd);
}

void NativeAdsController::HideAds(const NativeAdsData& adsData) {
    // A size gets into the set only after nativeAd was found non-null, so past this line it can be
    // used unchecked.
    if (showings.erase(adsData.type) == 0) return;
    nativeAd->adsData = adsData;
    nativeAd->Hide();
    onAdsHide(*nativeAd);
}

} // namespace zelto::ads
