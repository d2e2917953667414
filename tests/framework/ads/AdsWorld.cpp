/*
 * Sets up the ads facade for a test and gives it hands and eyes: closing an ad, leaving the app,
 * listening to answers and to analytics. Start writes the configuration, fixes the device and the
 * clock, and then starts tracking and ads in that order. AdsRecorder is the tracking vendor, and
 * Reported reads back what it gathered. Script and SetRemote go through settings overrides.
 */
#include "tests/framework/ads/AdsWorld.h"

#include "engine/core/time/Calendar.h"
#include "engine/loop/Loop.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/InstallAds.h"
#include "framework/core/definitions/config/ThirdPartyConfig.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "platform/device/Device.h"
#include "platform/storage/Settings.h"

namespace zelto::tracking {

struct AdsRecorder : TrackingVendor {
    void Init() override {}
    void OnEvent(const TrackingEvent& event) override { events.push_back(event); }

    // Static because the vendor is named by its class in the tracking configuration and the tests
    // hold no instance of it.
    static inline std::vector<TrackingEvent> events;
};

REGISTER_CLASS(AdsRecorder);

} // namespace zelto::tracking

namespace zelto::ads {

void AdsWorld::Start(const std::string& changes, float seconds) {
    Value config = Yaml(R"(
networks: [{id: APPLOVIN, enabled: true}]
android:
  formats:
    - {type: BANNER, displays: [{networkId: APPLOVIN, placement: banner}]}
    - {type: INTERSTITIAL, displays: [{networkId: APPLOVIN, placement: inter, placementHigh: high, placementMedium: mid}]}
    - {type: REWARDED, displays: [{networkId: APPLOVIN, placement: reward, placementHigh: top}]}
    - {type: APP_OPEN, displays: [{networkId: APPLOVIN, placement: open}]}
    - {type: NATIVE, displays: [{networkId: APPLOVIN, placement: native}]}
)");
    const Value changed = Yaml(changes);
    // Replaces top-level members whole and does not merge them: a change that gives "android" with
    // one format leaves just that format.
    for (const auto& [key, value] : changed.Members()) config.Set(key, value);
    ThirdPartyConfig::Ins()->adsConfig.authored = config;
    ThirdPartyConfig::Ins()->trackingConfig.authored = Yaml("vendors: [{id: 1, className: AdsRecorder}]");

    platform::Device::Current().memoryMb = 8192;
    platform::Device::Current().processorCount = 8;
    // A fixed noon in UTC, so stamps written during a test have a known value.
    Calendar::SetUtcNow({2026, 1, 5, 12});
    // Tracking starts ahead of the ads, so events sent while they start up can reach the recorder.
    TrackingManager::Init();
    InstallAds();
    Ads::Init();
    RunSeconds(seconds);
}

void AdsWorld::Script(const std::string& units) {
    // Sets the script for all units at once, so "{}" returns them to their normal behaviour.
    platform::Settings::Override("ads.units", Yaml(units));
}

void AdsWorld::SetRemote(const std::string& values) {
    platform::Settings::Override("remote", Yaml(values));
    // Run after the override, so that the values are there to be read.
    RemoteConfig::Init();
}

Callback<bool> AdsWorld::Answer() {
    // Answers are added as they arrive, so their order can differ from that of the requests.
    return {App, [this](bool completed) { answers.push_back(completed); }};
}

bool AdsWorld::AdIsUp() {
    return static_cast<bool>(World::FindNode("CloseAd"));
}

void AdsWorld::CloseAd() {
    // An ad must be up, since the node is used unchecked. The wait afterwards gives the closing
    // time to take effect.
    World::FindNode("CloseAd")->Get<Button>()->Click();
    RunSeconds(0.5f);
}

void AdsWorld::LeaveAndReturn() {
    // No frame runs between leaving and returning. The time after it lets an app open ad come up.
    Loop::SetPaused(true);
    Loop::SetPaused(false);
    RunSeconds(0.7f);
}

std::vector<Value> AdsWorld::Reported(std::string_view eventName) {
    std::vector<Value> contents;
    for (const tracking::TrackingEvent& event : tracking::AdsRecorder::events) {
        if (event.name == eventName) contents.emplace_back(event.contents);
    }
    return contents;
}

} // namespace zelto::ads
