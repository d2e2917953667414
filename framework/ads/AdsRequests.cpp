// What the game asks of the facade: shows, queries and switches.
#include <map>

#include "framework/ads/Ads.h"
#include "framework/ads/controllers/AppOpenAdsController.h"
#include "framework/ads/controllers/InterstitialController.h"
#include "framework/ads/controllers/NativeAdsController.h"
#include "framework/core/definitions/config/GlobalConfig.h"

namespace zelto::ads {
namespace {

constexpr float AppOpenResumeDelay = 0.5f;

// One waiting callback per format. A newer request replaces it, and UpdateShowAdsComplete takes it
// out.
std::map<AdsType, Callback<bool>> showAdsCallbacks;

template <class Controller>
Controller* ControllerOf(AdsType type) {
    // The cast is unchecked, so the type must be the one that Controller is registered under. A
    // format without a controller gives null.
    return static_cast<Controller*>(Ads::GetAdsController(type));
}

bool CanRequest(AdsType type) {
    // IsDisplayable is false for a format without a controller, so a true answer also promises
    // that GetAdsController isn't null. Request and the callers below rely on that.
    return GlobalConfig::Ins()->adsEnabled && Ads::IsDisplayable(type);
}

void Request(AdsType type, Callback<bool> callback, std::string placementName) {
    // A refused request drops its callback without running it. Callers that owe an answer must ask
    // CanRequest themselves first, as ShowInterstitial does.
    if (!CanRequest(type)) return;
    AdsController& controller = *Ads::GetAdsController(type);
    // The callback and the placement are set before ShowAds, so that an answer given during that
    // call already finds them.
    showAdsCallbacks[type] = std::move(callback);
    controller.adsPlacementName = std::move(placementName);
    controller.ShowAds();
}

// The ad on screen keeps its callback and its context.
void RequestRewarded(AdsType type, std::string context, Callback<bool> onCompleted, std::string placementName) {
    if (Ads::IsShowing(type)) return;
    // The context changes even if Request then refuses, because that check comes later.
    Ads::currentContext = std::move(context);
    Request(type, std::move(onCompleted), std::move(placementName));
}

} // namespace

void Ads::ShowBanner(std::string adsPlacementName) {
    Request(AdsType::BANNER, {}, std::move(adsPlacementName));
}

void Ads::HideBanner() {
    if (AdsController* banner = GetAdsController(AdsType::BANNER)) banner->HideAds();
}

void Ads::ShowInterstitial(Callback<bool> onDone, std::string adsPlacementName) {
    ShowInterstitial(NoContext, std::move(onDone), std::move(adsPlacementName));
}

void Ads::ShowInterstitial(std::string context, Callback<bool> onDone, std::string adsPlacementName) {
    // Shown again, the ad on screen would hand its close to this caller, and the one that asked for it would wait
    // for ever.
    if (IsShowing(AdsType::INTERSTITIAL)) {
        // The wish to force is spent on this refused request, and doesn't carry over to a later
        // one.
        forceShowInterstitial = false;
        return onDone(false);
    }
    currentContext = std::move(context);
    // Request would refuse silently, so the caller gets its false here. Passing this check also
    // means that the controller below exists.
    if (!CanRequest(AdsType::INTERSTITIAL)) return onDone(false);

    auto& controller = *ControllerOf<InterstitialController>(AdsType::INTERSTITIAL);
    // The static flag is cleared as it is read, and the controller's copy is reset after the
    // request. Forcing thus lasts for this one ShowAds call.
    controller.forceShow = std::exchange(forceShowInterstitial, false);
    Request(AdsType::INTERSTITIAL, std::move(onDone), std::move(adsPlacementName));
    controller.forceShow = false;
}

void Ads::ShowRewardAds(Callback<bool> onCompleted, std::string adsPlacementName) {
    ShowRewardAds(NoContext, std::move(onCompleted), std::move(adsPlacementName));
}

void Ads::ShowRewardAds(std::string context, Callback<bool> onCompleted, std::string adsPlacementName) {
    RequestRewarded(AdsType::REWARDED, std::move(context), std::move(onCompleted), std::move(adsPlacementName));
}

void Ads::ShowRewardInter(Callback<bool> onCompleted, std::string adsPlacementName) {
    ShowRewardInter(NoContext, std::move(onCompleted), std::move(adsPlacementName));
}

void Ads::ShowRewardInter(std::string context, Callback<bool> onCompleted, std::string adsPlacementName) {
    RequestRewarded(AdsType::RWD_INTER, std::move(context), std::move(onCompleted), std::move(adsPlacementName));
}

void Ads::ShowAppOpenAds() {
    Request(AdsType::APP_OPEN, {}, {});
}

void Ads::ShowNative(const NativeAdsData& data) {
    // Native ads skip Request: they leave no callback and no placement name, and the data goes
    // straight to the controller.
    if (CanRequest(AdsType::NATIVE)) ControllerOf<NativeAdsController>(AdsType::NATIVE)->ShowAds(data);
}

void Ads::HideNative(const NativeAdsData& data) {
    // Hiding doesn't ask CanRequest, so an ad can still be taken down after ads were switched off.
    if (auto* native = ControllerOf<NativeAdsController>(AdsType::NATIVE)) native->HideAds(data);
}

void Ads::LoadInterstitial() {
    // Loading needs only a controller; the displayable switches aren't asked here.
    if (AdsController* interstitial = GetAdsController(AdsType::INTERSTITIAL)) interstitial->LoadAds();
}

void Ads::LoadRewardAds() {
    if (AdsController* rewarded = GetAdsController(AdsType::REWARDED)) rewarded->LoadAds();
}

void Ads::UpdateShowAdsComplete(AdsType adsType, bool completed) {
    if (AdsController* controller = GetAdsController(adsType)) controller->OnRequestAnswered();
    // The slot is emptied before the callback runs. A callback that at once requests the same
    // format therefore stores a new one that isn't wiped afterwards, and a second report doesn't
    // reach the first caller again.
    std::exchange(showAdsCallbacks[adsType], nullptr)(completed);
}

bool Ads::IsAvailable(AdsType adsType) {
    const AdsController* controller = GetAdsController(adsType);
    // Only the global switch is asked, not the format's own. With that one off, this can be true
    // while CanRequest still refuses.
    return controller && controller->AdsAvailable() && adsDisplayable;
}

bool Ads::IsDisplayable(AdsType adsType) {
    const AdsController* controller = GetAdsController(adsType);
    return controller && controller->displayable && adsDisplayable;
}

bool Ads::IsAdsEnabled(AdsType adsType) {
    const AdsController* controller = GetAdsController(adsType);
    return controller && controller->enabled;
}

bool Ads::IsShowing(AdsType adsType) {
    const AdsController* controller = GetAdsController(adsType);
    return controller && controller->IsShowing();
}

bool Ads::IsNativeAdsReady(NativeAdsType adsType, const NativeAdsPlacementName& placementName) {
    const auto* native = ControllerOf<NativeAdsController>(AdsType::NATIVE);
    return native && native->IsAdReady(placementName, adsType);
}

std::optional<std::string> Ads::GetRequestedPlacement(AdsType adsType) {
    const AdsController* controller = GetAdsController(adsType);
    // An empty name, as ShowAppOpenAds passes, counts as no placement.
    if (!controller || controller->adsPlacementName.empty()) return std::nullopt;
    return controller->adsPlacementName;
}

float Ads::BannerSize() {
    const AdsController* banner = GetAdsController(AdsType::BANNER);
    return banner ? banner->DisplaySize().y : 0;
}

void Ads::SetDisplayable(bool displayable) {
    // While the global config has ads off, the switch keeps its value and the observers hear
    // nothing.
    if (!GlobalConfig::Ins()->adsEnabled) return;
    adsDisplayable = displayable;
    NotifyScope({});
}

void Ads::SetDisplayable(AdsType adsType, bool displayable) {
    AdsController* controller = GetAdsController(adsType);
    // A format without a controller has nowhere to keep the switch, so its observers aren't told
    // either.
    if (!GlobalConfig::Ins()->adsEnabled || !controller) return;
    controller->displayable = displayable;
    Notify(adsType);
}

void Ads::SetAppOpenAdsShowAtLoaded(bool show) {
    if (auto* appOpen = ControllerOf<AppOpenAdsController>(AdsType::APP_OPEN)) appOpen->showAtLoaded = show;
}

void Ads::OnPause(bool paused) {
    // Set before the event and the early return, because the delayed offer below reads it.
    isPaused = paused;
    onApplicationPause(paused);
    if (paused) return;

    const auto offerAppOpenAd = [this] {
        AdsController* appOpen = GetAdsController(AdsType::APP_OPEN);
        // The pause state is read when the delay ends, not when the app resumes. Resume at 0 s and
        // pause again at 0.2 s, and the offer at 0.5 s shows nothing.
        if (appOpen && !isPaused) appOpen->ShowAds();
    };
    CallDelay(AppOpenResumeDelay, {this, offerAppOpenAd});
}

} // namespace zelto::ads
