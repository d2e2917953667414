// The facade's look-ups, observers and services. AdsStartUp.cpp builds it, and AdsRequests.cpp serves the game.
#include "framework/ads/Ads.h"

#include "engine/audio/Audio.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "engine/motion/Routine.h"
#include "framework/ads/config/AdsConfig.h"
#include "framework/ads/controllers/AdsController.h"
#include "framework/ads/networks/AdsNetwork.h"
#include "framework/core/definitions/config/ThirdPartyConfig.h"
#include "framework/core/timing/MainThreadDispatcher.h"
#include "platform/device/Plugins.h"
#include "platform/storage/Preferences.h"

namespace zelto::ads {
namespace {

constexpr const char* ForceSkipKey = "app_open_ads_force_skip";

// While an ad holds the game. The hold leaves the time scale to the game: a scale set while the ad shows, such as a
// stopped clock let go because the level behind the ad has ended, is the one that the game goes on at.
bool holding = false;

void Freeze() {
    holding = true;
    Time::Hold(true);
    Audio::SetPaused(true);
}

void Unfreeze() {
    if (!std::exchange(holding, false)) return;
    Time::Hold(false);
    Audio::SetPaused(false);
}

Routine RunAfter(float delay, Callback<> action) {
    co_await UnscaledSeconds(delay);
    action();
}

} // namespace

REGISTER_CLASS(Ads);

Ads::Ads() = default;
Ads::~Ads() = default;

AdsConfig& Ads::Config() {
    return ThirdPartyConfig::Ins()->adsConfig.As<AdsConfig>();
}

AdsController* Ads::GetAdsController(AdsType adsType) {
    const auto* found = Ins() ? Ins()->adsControllers.Find(adsType) : nullptr;
    return found ? found->get() : nullptr;
}

AdsNetwork* Ads::GetAdsNetwork(AdsNetworkID networkId) {
    const auto* found = Ins() ? Ins()->adsNetworks.Find(networkId) : nullptr;
    return found ? found->get() : nullptr;
}

const AdsNetworkConfig* Ads::GetAdsNetworkConfig(AdsNetworkID networkId) {
    return Config().FindAdsNetwork(networkId);
}

bool Ads::AppOpenAdsForceSkip() {
    return platform::Preferences::GetInt(ForceSkipKey) == 1;
}

void Ads::SetAppOpenAdsForceSkip(bool skip) {
    platform::Preferences::SetInt(ForceSkipKey, skip ? 1 : 0);
}

void Ads::Unsubscribe(const Owner& owner) {
    observerProvider.Unsubscribe({}, owner);
}

void Ads::Unsubscribe(AdsType type, const Owner& owner) {
    observerProvider.Unsubscribe(ScopeOf(type), owner);
}

void Ads::Notify(AdsType type) {
    NotifyScope(ScopeOf(type));
}

std::string Ads::ScopeOf(AdsType type) {
    return std::string(EnumName(type));
}

void Ads::NotifyScope(const std::string& scope) {
    if (const Ref<Ads> ads = Ins()) observerProvider.Notify(*ads, {scope});
}

void Ads::PauseGame() {
    MainThreadDispatcher::Enqueue({App, Freeze});
}

void Ads::ResumeGame() {
    MainThreadDispatcher::Enqueue({App, Unfreeze});
}

void Ads::CallDelay(float delay, Callback<> action) {
    if (const Ref<Ads> ads = Ins()) StartRoutine(ads.Get(), RunAfter(delay, std::move(action)));
}

void Ads::CallJavaFunc(std::string func, Value::List arguments) {
    MainThreadDispatcher::Enqueue({App, [func, arguments] { platform::Plugins::Call("activity", func, arguments); }});
}

void Ads::Log(std::string_view line) {
    engine::Log::Info("[Ads] {}", line);
}

} // namespace zelto::ads
