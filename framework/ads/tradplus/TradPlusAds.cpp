/*
 * Starts the TradPlus library, if the start gate allows it, and serves banner, interstitial and
 * rewarded ads. Init asks the gate, a yes leads to StartSdk, and the library's answer starts the
 * displayers. Answers from outside may come on any thread and are moved to the main one first. The
 * price check and the impression report serve the displayers once ads are running.
 */
#include "framework/ads/tradplus/TradPlusAds.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "framework/ads/Ads.h"
#include "framework/ads/tradplus/TradPlusBanner.h"
#include "framework/ads/tradplus/TradPlusFullScreenAd.h"
#include "framework/ads/tradplus/TradPlusStartGate.h"
#include "framework/core/timing/MainThreadDispatcher.h"
#include "framework/services/consent/ConsentInfoUpdator.h"
#include "platform/ads/TradPlusSdk.h"

namespace zelto::ads {
namespace {

using platform::TradPlusSdk;

// Storing information, building an ads profile and choosing ads by it.
constexpr int PersonalisationPurposes[] = {1, 3, 4};

void SetPrivacy() {
    const ConsentResults& consent = ConsentInfoUpdator::PurposeConsentsResult();
    const auto isConsented = [&](int purpose) { return consent.CheckPurposeConsentsAt(purpose); };
    TradPlusSdk& sdk = TradPlusSdk::Ins();
    // Without recorded purposes, collection is allowed. Otherwise all three are needed: consent to
    // 1 and 3 but not 4 turns it off.
    sdk.gdprDataCollection =
        !consent.HavePurposeConsents() || std::ranges::all_of(PersonalisationPurposes, isConsented);
    sdk.ccpaDoNotSell = true;
    sdk.coppaIsAgeRestrictedUser = false;
}

std::string FormatName(AdsType type) {
    return type == AdsType::INTERSTITIAL ? "INTER" : std::string(EnumName(type));
}

// Takes an answer on any thread to the main one.
std::function<void(bool)> OnMainThread(Callback<bool> handler) {
    // The handler is copied into both lambdas, as the answer may come long after the caller has
    // returned.
    return [handler](bool answer) { MainThreadDispatcher::Enqueue({App, [handler, answer] { handler(answer); }}); };
}

} // namespace

TradPlusAds::TradPlusAds(AdsNetworkConfig config) : AdsNetwork(std::move(config)) {
    // Set from the start, because the displayers must wait for the library's answer, which
    // OnInitFinish handles.
    pendingDisplayerInit = true;
}

void TradPlusAds::Init() {
    // Without a gate installed, the library starts at once.
    if (!TradPlusStartGate::Decide) return StartSdk();
    try {
        TradPlusStartGate::Decide(OnMainThread({this, &TradPlusAds::OnStartDecided}));
    } catch (const std::exception& failure) {
        Log::Error("[TradPlus] TradPlusStartGate.Decide failed, keeping TradPlus off: {}", failure.what());
        OnStartDecided(false);
    }
}

void TradPlusAds::OnStartDecided(bool start) {
    // Only the first decision counts. A gate could answer and then throw, which would bring two.
    if (std::exchange(startDecided, true)) return;
    if (start) return StartSdk();
    Log::Info("[TradPlus] kept off for this session by TradPlusStartGate");
    FinishInit(false);
}

void TradPlusAds::StartSdk() {
    // The privacy values must be in place before InitSDK, and are set again whenever consent is
    // updated.
    SetPrivacy();
    ConsentInfoUpdator::onUpdateCompleted.Add(this, &SetPrivacy);
    // Subscribed before InitSDK, so that a quick answer isn't missed.
    TradPlusSdk::Ins().onInitFinish.Add(this, OnMainThread({this, &TradPlusAds::OnInitFinish}));
    TradPlusSdk::Ins().InitSDK(config.Platform().sdkKey);
}

void TradPlusAds::OnInitFinish(bool success) {
    // Each handled answer starts the displayers, so the subscription ends with the first.
    TradPlusSdk::Ins().onInitFinish.Remove(this);
    if (!success) Log::Warning("[TradPlus] InitSDK reported a failure - ad loads will keep retrying.");
    // Displayers start even after a failure, since their loads keep retrying; only the reported
    // outcome differs.
    InitDisplayers();
    FinishInit(success);
}

std::unique_ptr<AdsDisplayer> TradPlusAds::CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig) {
    switch (type) {
        case AdsType::BANNER:
            return std::make_unique<TradPlusBanner>(type, *this, displayConfig);
        case AdsType::INTERSTITIAL:
            return std::make_unique<TradPlusInterstitial>(type, *this, displayConfig);
        case AdsType::REWARDED:
            return std::make_unique<TradPlusRewardAds>(type, *this, displayConfig);
        default:
            RefuseFormat("TradPlus has no displayer for ", type);
    }
}

// The library answers through an event, which has to be raised during the call, because the answer
// is read right after it. No answer, an exception or any text but "true" counts as a loss.
bool TradPlusAds::Beats(const std::string& adUnitId, double ecpm) {
    TradPlusSdk& sdk = TradPlusSdk::Ins();
    // Serves only as the owner of this one subscription, so that removing it touches no other.
    const Object question;
    std::optional<std::string> answer;
    sdk.onIsTPWStringResult.Add(&question, [&answer](const std::string& text) { answer = text; });
    try {
        sdk.IsTPWString(ecpm, adUnitId);
    } catch (const std::exception& failure) {
        Log::Warning("[TradPlus] price check failed: {}", failure.what());
    }
    // The handler refers to a local variable, so it must be gone before the method returns.
    // Catching the exception above makes sure that this line is reached.
    sdk.onIsTPWStringResult.Remove(&question);
    if (!answer) Log::Warning("[TradPlus] price check gave no answer - showing the other network's ad.");
    return answer == "true";
}

void TradPlusAds::TrackImpression(AdsType adsType, const std::string& adUnitId, const Value& adInfo) {
    // An eCPM is the price of a thousand impressions, so 2.5 dollars means 0.0025 for this one.
    // Text that isn't a number counts as 0, and the impression is still reported.
    const double ecpm = ParseDouble(adInfo["ecpm"].ToString()).value_or(0);
    ReportImpression("TradPlus", {adsType, Name, adInfo["adSourceName"].ToString(), adUnitId, FormatName(adsType),
                                  AdRevenue::Dollars, ecpm / platform::ImpressionsPerEcpm});
}

} // namespace zelto::ads
