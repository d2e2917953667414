/*
 * Runs one full-screen ad from its load to the answer that the request waits for. Show marks the
 * ad as showing, the impression pauses the game, and the close resumes it and answers through
 * Complete. The library's reports drive each step after Show, and a close or a failed show also
 * requests the next ad.
 */
#include "framework/ads/tradplus/TradPlusFullScreenAd.h"

#include "framework/ads/Ads.h"
#include "framework/ads/tradplus/TradPlusAds.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "platform/ads/TradPlusSdk.h"

namespace zelto::ads {
namespace {

auto& SdkFormat(AdsType type) {
    platform::TradPlusSdk& sdk = platform::TradPlusSdk::Ins();
    return type == AdsType::REWARDED ? sdk.rewardVideo : sdk.interstitial;
}

} // namespace

void TradPlusFullScreenAd::Init() {
    platform::TradPlusEvents& events = SdkFormat(type);
    // These are added before Start, since Start requests an ad straight away.
    Listen(events.onShowFailed, [this](const Value&) { OnShowFailed(); });
    Listen(events.onReward, [this](const Value&) { rewarded = true; });
    Listen(events.onClosed, [this](const Value&) { OnClosed(); });
    Start(events);
}

void TradPlusFullScreenAd::RequestAd() {
    Value::Map extra{{"openAutoLoadCallback", true}};
    if (type == AdsType::REWARDED) extra["userId"] = UserData::UserId();
    SdkFormat(type).Load(Placement(), std::move(extra));
}

bool TradPlusFullScreenAd::AdsAvailable() const {
    return started && SdkFormat(type).source.IsReady(Placement());
}

bool TradPlusFullScreenAd::BeatsEcpm(double ecpm) const {
    return TradPlusAds::Beats(Placement(), ecpm);
}

void TradPlusFullScreenAd::Show() {
    // Nothing has been marked as showing yet, so Complete would stay silent here. The request is
    // answered directly instead.
    if (!AdsAvailable()) {
        if (type == AdsType::REWARDED) onAdsShowFailed();
        return Ads::UpdateShowAdsComplete(type, false);
    }
    showing = true;
    // A reward earned in an earlier show must not count for this one.
    rewarded = false;
    SdkFormat(type).source.Show(Placement());
}

void TradPlusFullScreenAd::OnImpression() {
    onAdsShow();
    Ads::PauseGame();
}

void TradPlusFullScreenAd::OnShowFailed() {
    onAdsShowFailed();
    Load();
    Complete(false);
}

void TradPlusFullScreenAd::EndShow(bool completed) {
    onAdsHide();
    Ads::ResumeGame();
    Complete(completed);
}

void TradPlusFullScreenAd::Complete(bool completed) {
    // One show gives one answer. If a failed show is also reported as closed, the failure answers
    // false and clears the flag, and the later EndShow answers nothing.
    if (std::exchange(showing, false)) Ads::UpdateShowAdsComplete(type, completed);
}

void TradPlusInterstitial::OnClosed() {
    Load();
    EndShow(true);
}

// The reward counts only if its report was handled before the close; otherwise the show ends as
// cancelled.
void TradPlusRewardAds::OnClosed() {
    (rewarded ? onAdsShowCompleted : onAdsCancel)();
    EndShow(rewarded);
    Load();
}

} // namespace zelto::ads
