/*
 * Drives loading, showing and revenue for one full-screen format. Init subscribes to the library
 * and then picks one of two modes for good: with a bid-floor spec a chain owns loading and
 * retries, without one this class loads its own ad units and reloads them after a failure or a
 * close. The handlers check `chain` to tell the modes apart, and call the virtual hooks for what
 * differs between formats.
 */
#include "framework/ads/applovin/AppLovinFullScreenAd.h"

#include "engine/core/text/Strings.h"
#include "framework/ads/Ads.h"
#include "framework/ads/applovin/AppLovinAds.h"
#include "platform/ads/FullScreenAds.h"

namespace zelto::ads {

using namespace platform;

FullScreenAds& AppLovinFullScreenAd::Sdk() const {
    return MaxBidFloor::SdkFormat(type);
}

void AppLovinFullScreenAd::Init() {
    FullScreenAds& sdk = Sdk();
    sdk.onLoaded.Add(this, &AppLovinFullScreenAd::HandleLoaded);
    sdk.onLoadFailed.Add(this, &AppLovinFullScreenAd::HandleLoadFailed);
    sdk.onDisplayed.Add(this, [this](const std::string& adUnit, const AdInfo&) { HandleDisplayed(adUnit); });
    sdk.onDisplayFailed.Add(this, [this](const std::string& adUnit, const AdError&) { HandleDisplayFailed(adUnit); });
    sdk.onHidden.Add(this, [this](const std::string& adUnit, const AdInfo&) { HandleHidden(adUnit); });
    sdk.onClicked.Add(this, [this] { onAdsClicked(); });
    sdk.onRevenuePaid.Add(this, [this](const std::string&, const AdInfo& ad) { AppLovinAds::ReportRevenue(type, ad); });

    const MaxBidFloor::ChainSpec* spec = MaxBidFloor::SpecFor(type);
    // The subscriptions are already in place, so the first result isn't lost in either mode.
    if (!spec) return Load();
    chain = std::make_unique<MaxBidFloorChain>(type, *spec, Callback<>{this, &AppLovinFullScreenAd::FinishShow});
    chain->Start();
}

void AppLovinFullScreenAd::Load() {
    if (chain) return chain->Kick();
    for (const std::string& adUnit : OwnAdUnits()) Sdk().Load(adUnit);
}

std::optional<std::string> AppLovinFullScreenAd::ReadyAdUnitId() const {
    if (chain) return chain->ReadyAdUnitId();
    for (const std::string& adUnit : OwnAdUnits()) {
        // The first ready unit wins, so the order of OwnAdUnits is the order of preference.
        if (Sdk().IsReady(adUnit)) return adUnit;
    }
    return std::nullopt;
}

double AppLovinFullScreenAd::ReadyEcpm() const {
    const std::optional<std::string> adUnit = ReadyAdUnitId();
    // A unit can be ready with no revenue noted for it, and then counts as 0.
    if (!adUnit || !loadedRevenue.contains(*adUnit)) return 0;
    // Revenue is noted per impression and scaled up here; a negative figure comes out as 0.
    return std::max(0.0, loadedRevenue.at(*adUnit) * ImpressionsPerEcpm);
}

std::string AppLovinFullScreenAd::ShowTier() const {
    return "max_" + ToLower(chain ? chain->TierOf(ReadyAdUnitId().value_or("")) : MaxBidFloor::TierMain);
}

void AppLovinFullScreenAd::RetryLoad() {
    Ads::CallDelay(Ads::ReloadInterval, {this, &AppLovinFullScreenAd::Load});
}

void AppLovinFullScreenAd::OnDisplayed() {
    onAdsShow();
    Ads::PauseGame();
}

void AppLovinFullScreenAd::HandleLoaded(const std::string& adUnit, const AdInfo& ad) {
    // Units outside the chain are ignored, so they neither count as loaded nor leave a revenue
    // behind.
    if (chain && !chain->Owns(adUnit)) return;
    if (chain) chain->OnLoaded(adUnit, ad);
    loadedRevenue[adUnit] = ad.revenue;
    OnLoaded();
    onAdsLoaded(nullptr);
}

void AppLovinFullScreenAd::HandleLoadFailed(const std::string& adUnit, const AdError& error) {
    // Within a chain a failed tier is followed by the next, so listeners hear of a failure only
    // when the last tier fails.
    if (!chain || chain->IsLastTier(adUnit)) onAdsLoadFailed(error.code, error.message);
    if (chain) return chain->OnLoadFailed(adUnit, error);
    RetryLoad();
}

void AppLovinFullScreenAd::HandleDisplayed(const std::string& adUnit) {
    // The ad is used up, and its price mustn't be taken for that of the unit's next one.
    loadedRevenue.erase(adUnit);
    OnDisplayed();
}

void AppLovinFullScreenAd::HandleDisplayFailed(const std::string& adUnit) {
    loadedRevenue.erase(adUnit);
    if (!TakeEndOfShow(adUnit)) return;
    onAdsShowFailed();
    OnDisplayFailed();
}

void AppLovinFullScreenAd::HandleHidden(const std::string& adUnit) {
    if (!TakeEndOfShow(adUnit)) return;
    // Fetches the next ad before the end is reported; a chain learns of the close through OnGone
    // instead.
    if (!chain) Load();
    FinishShow();
}

bool AppLovinFullScreenAd::TakeEndOfShow(const std::string& adUnit) {
    // More than a query: it also tells the chain that its ad is gone, so call it once for each
    // event. Units the chain doesn't own never reach OnGone.
    return !chain || (chain->Owns(adUnit) && chain->OnGone(adUnit));
}

} // namespace zelto::ads
