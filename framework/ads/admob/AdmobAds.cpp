/*
 * Runs the AdMob plug-in as one of the facade's networks. Init subscribes to NativeAdmob before
 * starting it, and only its answer initializes the displayers and finishes the network. App-open
 * is the one format that gets a displayer here; others are refused.
 */
#include "framework/ads/admob/AdmobAds.h"

#include "framework/ads/Ads.h"
#include "framework/ads/admob/NativeAdmob.h"
#include "framework/ads/config/AdsConfig.h"
#include "framework/ads/config/RemoteConfigKey.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "framework/services/remoteconfig/RemoteConfig.h"

namespace zelto::ads {

AdmobAds::AdmobAds(AdsNetworkConfig config) : AdsNetwork(std::move(config)) {
    // Makes Ads::CreateDisplayers leave displayer initialization to OnInitialized.
    pendingDisplayerInit = true;
}

void AdmobAds::Init() {
    NativeAdmob::Ins()->onInitialized.Add(this, &AdmobAds::OnInitialized);
    NativeAdmob::Ins()->Initialize(Ads::Config().nativeAds);
    FirebaseManager::onRemoteConfigFetchedCompleted.Add(this, &AdmobAds::OnRemoteConfigFetchedCompleted);
}

std::unique_ptr<AdsDisplayer> AdmobAds::CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig) {
    if (type == AdsType::APP_OPEN) return std::make_unique<AdmobAppOpenAd>(type, *this, displayConfig);
    const bool isPluginFormat = type == AdsType::NATIVE || type == AdsType::RWD_INTER;
    // Must not come back, as no return follows.
    RefuseUndefined(isPluginFormat ? "USE_NATIVE_ADMOB" : "USE_GOOGLE_MOBILE_ADS", type);
}

void AdmobAds::OnInitialized() {
    InitDisplayers();
    FinishInit(true);
}

void AdmobAds::OnRemoteConfigFetchedCompleted() {
    // Unsubscribes, so later fetches don't run this again.
    FirebaseManager::onRemoteConfigFetchedCompleted.Remove(this);
    const int authored = Ads::Config().nativeAds.delayRefreshSeconds;
    NativeAdmob::Ins()->SetDelayRefresh(RemoteConfig::GetInt(RemoteConfigKey::NativeDelayRefresh, authored));
}

} // namespace zelto::ads
