/*
 * Settles once which full-screen formats load through a chain of ad units, from the authored
 * placements and one Remote Config switch per format. BeforeInit stores a spec for each format
 * that qualifies, and a format without one stays with its main unit. A chain adds itself to `live`
 * when it starts, so that OnShowAttempt can wake it after a show that found no ad or went to
 * another network.
 */
#include "framework/ads/applovin/MaxBidFloor.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "framework/ads/Ads.h"
#include "framework/ads/applovin/MaxBidFloorChain.h"
#include "framework/ads/config/AdsConfig.h"
#include "framework/ads/config/RemoteConfigKey.h"
#include "framework/ads/networks/AdsDisplayer.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "platform/ads/MaxSdk.h"

namespace zelto::ads::MaxBidFloor {
namespace {

// Written only while BeforeInit runs. SpecFor hands out pointers into it, so later additions could
// leave a caller with a stale one.
OrderedMap<AdsType, ChainSpec> specs;
OrderedMap<AdsType, Ref<MaxBidFloorChain>> live;
bool resolved = false;

// False for an ad unit that is blank or already there.
bool AddTier(ChainSpec& spec, AdsType type, const char* tier, std::string_view authoredUnit) {
    // Trimming comes before the comparison, so " abc " and "abc" count as one unit. Units must
    // differ because the chain finds a tier by its ad unit, and would take a repeat for the
    // earlier tier.
    const std::string adUnit(Trim(authoredUnit));
    if (adUnit.empty()) return false;
    if (std::ranges::find(spec, adUnit, &Tier::adUnit) != spec.end()) {
        Log::Warning("[BidFloor] {}: {} id {} repeats another tier - ignored", EnumName(type), tier, adUnit);
        return false;
    }
    spec.push_back({tier, adUnit});
    return true;
}

// The default is passed as text, "1" or "0", so it takes the same path as a remote value. Text
// such as "on" doesn't parse and gives the default with a warning. A number such as 2 is returned
// as it is, and Resolve takes anything but 1 as off.
int ReadSwitch(const char* switchKey, bool defaultOn) {
    const int fallback = defaultOn ? 1 : 0;
    const std::string text = RemoteConfig::GetString(switchKey, std::to_string(fallback));
    if (const std::optional<int64_t> value = ParseInt64(text)) return static_cast<int>(*value);
    Log::Warning("[BidFloor] Remote Config '{}' unreadable ({}) - default {}", switchKey,
                 fmt::format("'{}' is not a whole number", text), fallback);
    return fallback;
}

bool Resolve(AdsType type, const char* switchKey, bool defaultOn) {
    const AdsFormatConfig* format = Ads::Config().AdsPlatform().FindAdsFormat(type);
    const DisplayConfig* display = format ? format->FindDisplay(AdsNetworkID::APPLOVIN) : nullptr;
    if (!display || Trim(display->placement).empty()) return false;
    if (ReadSwitch(switchKey, defaultOn) != 1) return false;

    ChainSpec spec;
    AddTier(spec, type, TierHigh, display->placementHigh);
    AddTier(spec, type, TierMedium, display->placementMedium);
    // A chain needs a higher tier and a main unit that differs from it. High "A", medium blank and
    // main "B" give A -> B. High "A" and main "A" give no chain, because the main unit is refused
    // as a repeat.
    if (spec.empty() || !AddTier(spec, type, TierMain, display->placement)) return false;
    specs[type] = std::move(spec);
    return true;
}

// The library must not load a chained unit again by itself after each show.
void DisableBackToBackLoads() {
    std::vector<std::string> adUnits;
    for (const auto& [type, spec] : specs) {
        for (const Tier& tier : spec) adUnits.push_back(tier.adUnit);
    }
    // One parameter holds the units of all chained formats, joined by commas. It isn't touched
    // when there is no chain.
    if (!adUnits.empty()) platform::MaxSdk::Ins().extraParameters["disable_b2b_ad_unit_ids"] = Join(adUnits, ",");
}

const char* AnalyticsName(AdsType type) {
    if (type == AdsType::REWARDED) return "reward";
    return type == AdsType::APP_OPEN ? "appopen" : "inter";
}

} // namespace

void BeforeInit() {
    // The flag is set before the work, so a second call returns at once, and a remote value that
    // changes later doesn't alter the chains.
    if (std::exchange(resolved, true)) return;
    const MaxBidFloorConfig& defaults = Ads::Config().maxBidFloor;
    const bool inter = Resolve(AdsType::INTERSTITIAL, RemoteConfigKey::BidFloorInter, defaults.interstitialDefault);
    const bool reward = Resolve(AdsType::REWARDED, RemoteConfigKey::BidFloorReward, defaults.rewardedDefault);
    const bool appOpen = Resolve(AdsType::APP_OPEN, RemoteConfigKey::BidFloorAppOpen, defaults.appOpenDefault);

    DisableBackToBackLoads();
    // For example, "i1r0a1" means that interstitials and app-open ads have a chain and rewarded
    // ads don't.
    TrackingManager::SetUserProperty("bft_arm", fmt::format("i{:d}r{:d}a{:d}", inter, reward, appOpen));
    Ads::Log(fmt::format("[BidFloor] interstitial: {} | rewarded: {} | app open: {}", Describe(AdsType::INTERSTITIAL),
                         Describe(AdsType::REWARDED), Describe(AdsType::APP_OPEN)));
}

const ChainSpec* SpecFor(AdsType type) {
    return specs.Find(type);
}

std::string Describe(AdsType type) {
    const ChainSpec* spec = SpecFor(type);
    if (!spec) return "MAIN only";
    std::vector<std::string> steps;
    for (const Tier& tier : *spec) steps.push_back(tier.name + " " + tier.adUnit);
    return Join(steps, " -> ");
}

void Register(AdsType type, MaxBidFloorChain& chain) {
    live[type] = &chain;
}

void OnShowAttempt(AdsType type, const std::string& placementName, const AdsDisplayer* shown) {
    const Ref<MaxBidFloorChain> chain = live.GetOr(type);
    // This is one of the ways in which a parked chain starts again, as no timer revives it. When
    // this network shows the ad, the chain is left alone.
    if (chain && (!shown || shown->NetworkID() != AdsNetworkID::APPLOVIN)) chain->Kick();

    // Sent for failed attempts too: without an ad, "ready" is 0 and "tier" is "none".
    TrackingManager::SendEvent("ad_show_attempt", {{"format", AnalyticsName(type)},
                                                   {"placement", placementName.empty() ? "none" : placementName},
                                                   {"ready", shown ? 1 : 0},
                                                   {"tier", shown ? shown->ShowTier() : "none"}});
}

// Any type other than rewarded or app open gets the interstitial side.
platform::FullScreenAds& SdkFormat(AdsType type) {
    platform::MaxSdk& sdk = platform::MaxSdk::Ins();
    if (type == AdsType::REWARDED) return sdk.rewarded;
    return type == AdsType::APP_OPEN ? sdk.appOpen : sdk.interstitial;
}

} // namespace zelto::ads::MaxBidFloor
