/*
 * Adapts FBInstantPlugin to the displayers that the ad controllers work with. Banner calls go
 * straight to the plugin, while the three full-screen formats share one class, each bound to the
 * plugin's object for its format. A full-screen displayer keeps itself stocked: it loads in Init,
 * after each show, and again some time after a failed load.
 */
#include "framework/ads/fbinstant/FBInstantAds.h"

#include "framework/ads/Ads.h"
#include "framework/ads/fbinstant/FBInstantPlugin.h"

namespace zelto::ads {
namespace {

// Needs no loading ahead and so counts as available at all times: Show asks the plugin for the
// banner at that moment.
class FBInstantBanner : public AdsDisplayer {
public:
    using AdsDisplayer::AdsDisplayer;

    bool AdsAvailable() const override { return true; }
    void Init() override {}
    void Load() override {}
    void Show() override { FBInstantPlugin::LoadBanner(Placement()); }
    void Hide() override { FBInstantPlugin::HideBanner(); }
};

// An interstitial, a rewarded ad or a rewarded interstitial. An ad that was shown to its end counts as rewarded.
class FBInstantFullScreenAd : public AutoHideDisplayer {
public:
    FBInstantFullScreenAd(AdsType type, AdsNetwork& network, DisplayConfig display, FBInstantFormat& host)
        : AutoHideDisplayer(type, network, std::move(display)), host(host) {}

    void Init() override {
        host.onReady.Add(this, &FBInstantFullScreenAd::OnReady);
        host.onLoadFailed.Add(this, [this] { Ads::CallDelay(Ads::ReloadInterval, {this, &AdsDisplayer::Load}); });
        host.onShowSucceeded.Add(this, [this] { EndShow(true); });
        host.onShowFailed.Add(this, [this] { EndShow(false); });
        // Comes last, so that an answer given at once already finds its handlers.
        Load();
    }

    void Load() override { host.Load(Placement()); }

    void Show() override {
        // Paired with ResumeGame in EndShow, which both outcomes of the show reach.
        Ads::PauseGame();
        host.Show();
        if (IsRewarded()) onAdsShow();
    }

private:
    bool IsRewarded() const { return type != AdsType::INTERSTITIAL; }

    void OnReady() {
        isAdReady = true;
        onAdsLoaded(nullptr);
    }

    // A rewarded ad that succeeds raises completed and then hide; one that fails raises only hide.
    // An interstitial raises hide on success and nothing on failure, so a failed one starts no gap
    // here. In all cases the game resumes before the request is answered, and the next load comes
    // last.
    void EndShow(bool succeeded) {
        isAdReady = false;
        if (succeeded && IsRewarded()) onAdsShowCompleted();
        if (succeeded || IsRewarded()) onAdsHide();
        Ads::ResumeGame();
        Ads::UpdateShowAdsComplete(type, succeeded);
        Load();
    }

    // Belongs to the plugin; the displayer only borrows it.
    FBInstantFormat& host;
};

} // namespace

std::unique_ptr<AdsDisplayer> FBInstantAds::CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig) {
    const auto fullScreen = [&](FBInstantFormat& host) {
        return std::make_unique<FBInstantFullScreenAd>(type, *this, displayConfig, host);
    };
    switch (type) {
        case AdsType::BANNER:
            return std::make_unique<FBInstantBanner>(type, *this, displayConfig);
        case AdsType::INTERSTITIAL:
            return fullScreen(FBInstantPlugin::interstitial);
        case AdsType::REWARDED:
            return fullScreen(FBInstantPlugin::rewardedAd);
        case AdsType::RWD_INTER:
            return fullScreen(FBInstantPlugin::rewardInter);
        default:
            // NATIVE and APP_OPEN end up here, as this network makes no displayer for them.
            RefuseUndefined("USE_FB_INSTANT_ADS", type);
    }
}

} // namespace zelto::ads
