/*
 * Reports the network as started once the platform has started, and hands out displayers for two
 * formats.
 */
#include "framework/ads/inactive/TikTokAds.h"

namespace zelto::ads {

void TikTokAds::Init() {
    if (platformStarted.IsDone()) return FinishInit(true);
    // Raised only while the platform is awaited: in that case the callback below starts the
    // displayers itself, whereas the early return above leaves them to others.
    pendingDisplayerInit = true;
    platformStarted.GetTask().WhenDone(this, [this](const Task<>&) {
        pendingDisplayerInit = false;
        FinishInit(true);
        InitDisplayers();
    });
}

std::unique_ptr<AdsDisplayer> TikTokAds::CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig) {
    if (type == AdsType::INTERSTITIAL) return std::make_unique<TikTokInterstitial>(type, *this, displayConfig);
    if (type == AdsType::REWARDED) return std::make_unique<TikTokRewardAds>(type, *this, displayConfig);
    RefuseFormat("TikTok ads does not support ", type);
}

} // namespace zelto::ads
