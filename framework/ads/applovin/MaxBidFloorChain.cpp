/*
 * Tracks one load at a time through the tiers and remembers at most one ready ad. A fill stops the
 * chain, a miss moves it to the next tier, and after MaxCycles empty passes it parks until a kick.
 * TryShow uses up the ready ad, and OnGone starts the next load. Two timers stand in for callbacks
 * that don't come: one for a load without an answer, one for a show without a close after the app
 * resumes.
 */
#include "framework/ads/applovin/MaxBidFloorChain.h"

#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "framework/ads/Ads.h"
#include "platform/ads/FullScreenAds.h"

namespace zelto::ads {
namespace {

struct FormatNames {
    const char* tag;
    const char* token; // a piece of what the library calls the format
};

FormatNames NamesOf(AdsType type) {
    if (type == AdsType::REWARDED) return {"[BidFloor] RewardChain", "REWARD"};
    if (type == AdsType::APP_OPEN) return {"[BidFloor] AppOpenChain", "APP"};
    return {"[BidFloor] InterChain", "INTER"};
}

} // namespace

MaxBidFloorChain::MaxBidFloorChain(AdsType type, MaxBidFloor::ChainSpec spec, Callback<> finishStuckShow)
    : type(type),
      tiers(std::move(spec)),
      finishStuckShow(std::move(finishStuckShow)),
      tag(NamesOf(type).tag),
      sdk(MaxBidFloor::SdkFormat(type)) {}

void MaxBidFloorChain::Start() {
    // The chain does its own retrying, so the library's is turned off for each unit before the
    // first load.
    for (const MaxBidFloor::Tier& tier : tiers) sdk.extraParameters[tier.adUnit]["disable_auto_retries"] = "true";
    Ads::onApplicationPause.Add(this, &MaxBidFloorChain::OnPause);
    MaxBidFloor::Register(type, *this);
    Kick();
}

void MaxBidFloorChain::Kick() {
    if (std::exchange(parked, false)) {
        cycle = 0;
        Ads::Log(tag + " kick: reviving");
    }
    if (IsAnyReady()) return;
    // IsAnyReady asks the library, so a remembered tier may no longer have its ad. It is forgotten
    // before a new load.
    readyTier.reset();
    if (!loadingTier && !showingId) LoadTier(0);
}

void MaxBidFloorChain::LoadTier(size_t tier) {
    loadingTier = tier;
    Ads::Log(
        fmt::format("{} load {} {} - cycle {}/{}", tag, tiers[tier].name, tiers[tier].adUnit, cycle + 1, MaxCycles));
    // If this load is number 4, its end raises loadSeq to 5, and the timer then finds 4 against 5
    // and does nothing. The number is taken before Load is called, so an answer from within that
    // call cancels the timer as well.
    const auto watchdog = [this, tier, seq = ++loadSeq] {
        if (seq == loadSeq) OnWatchdog(tier);
    };
    sdk.Load(tiers[tier].adUnit);
    Ads::CallDelay(LoadTimeoutSec, {this, watchdog});
}

void MaxBidFloorChain::EndLoad() {
    loadingTier.reset();
    ++loadSeq;
}

void MaxBidFloorChain::OnLoaded(const std::string& adUnitId, const platform::AdInfo& ad) {
    const std::optional<size_t> tier = IndexOf(adUnitId);
    if (!tier) return;
    // A wrong format only brings a warning, and the ad still counts as ready.
    if (!ad.adFormat.empty() && !Contains(ToUpper(ad.adFormat), NamesOf(type).token)) {
        Log::Warning("{} !! {} {} filled as '{}' - check the unit's format in MAX", tag, tiers[*tier].name, adUnitId,
                     ad.adFormat);
    }
    readyTier = tier;
    cycle = 0;
    // A late fill of another tier leaves the running load alone.
    if (tier == loadingTier) EndLoad();
    Ads::Log(fmt::format("{} {} filled - chain stops", tag, tiers[*tier].name));
}

void MaxBidFloorChain::OnLoadFailed(const std::string& adUnitId, const platform::AdError& error) {
    const std::optional<size_t> tier = IndexOf(adUnitId);
    // A late failure of a tier that the watchdog gave up on is dropped, or it would push the chain
    // past the tier now loading.
    if (!tier || tier != loadingTier) return;
    EndLoad();
    Ads::Log(fmt::format("{} {} no fill (code {}: {})", tag, tiers[*tier].name, error.code, error.message));
    AdvanceAfterMiss(*tier);
}

void MaxBidFloorChain::OnWatchdog(size_t tier) {
    EndLoad();
    // The library is asked directly, as the ad may have arrived without its callback.
    if (IsReady(tier)) {
        readyTier = tier;
        cycle = 0;
        return;
    }
    Log::Warning("{} !! {} ({}) gave NO callback in {}s - check the unit in MAX", tag, tiers[tier].name,
                 tiers[tier].adUnit, LoadTimeoutSec);
    AdvanceAfterMiss(tier);
}

// With two tiers and no fills, a miss on tier 1 raises cycle to 1 and starts again at tier 0. The
// third such miss makes it 3, so the chain parks after six loads.
void MaxBidFloorChain::AdvanceAfterMiss(size_t tier) {
    if (tier + 1 < tiers.size()) return LoadTier(tier + 1);
    if (++cycle < MaxCycles) return LoadTier(0);
    parked = true;
    Ads::Log(fmt::format("{} {} empty cycles - parked until the next kick", tag, MaxCycles));
}

bool MaxBidFloorChain::TryShow() {
    if (!IsAnyReady()) {
        Kick();
        return false;
    }
    // Emptying readyTier here keeps the same fill from being shown twice.
    const MaxBidFloor::Tier& tier = tiers[*std::exchange(readyTier, std::nullopt)];
    showingId = tier.adUnit;
    ++showSeq;
    // A close that never came must not swallow this show's.
    finishedByGuard.reset();
    Ads::Log(fmt::format("{} show {} {}", tag, tier.name, tier.adUnit));
    sdk.Show(tier.adUnit);
    return true;
}

// Say the guard has ended the show of "A". When the library's own close for "A" comes later, it
// clears the mark and gets false, so the caller can avoid reporting the end twice. showingId is
// cleared before the kick, because Kick doesn't load during a show.
bool MaxBidFloorChain::OnGone(const std::string& adUnitId) {
    if (!Owns(adUnitId)) return true;
    const bool isNews = finishedByGuard != adUnitId;
    if (isNews) {
        if (showingId == adUnitId) showingId.reset();
        if (readyTier == IndexOf(adUnitId)) readyTier.reset();
    } else {
        finishedByGuard.reset();
    }
    Kick();
    return isNews;
}

void MaxBidFloorChain::OnPause(bool paused) {
    if (paused) return;
    if (!showingId) return Kick();
    // The sequence number keeps a timer set during one show from ending a later one.
    const auto guard = [this, seq = showSeq] {
        if (showingId && seq == showSeq) EndStuckShow();
    };
    Ads::CallDelay(StuckShowSec, {this, guard});
}

void MaxBidFloorChain::EndStuckShow() {
    Log::Warning("{} !! {} {}: no 'hidden' {}s after the app resumed - ending the show", tag, TierOf(*showingId),
                 *showingId, StuckShowSec);
    // The show is moved to finishedByGuard before the callback runs, so whatever the callback
    // starts isn't overwritten afterwards.
    finishedByGuard = std::exchange(showingId, std::nullopt);
    finishStuckShow();
    Kick();
}

std::string MaxBidFloorChain::TierOf(const std::string& adUnitId) const {
    const std::optional<size_t> tier = IndexOf(adUnitId);
    return tier ? tiers[*tier].name : MaxBidFloor::TierMain;
}

std::optional<std::string> MaxBidFloorChain::ReadyAdUnitId() const {
    if (!IsAnyReady()) return std::nullopt;
    return tiers[*readyTier].adUnit;
}

std::optional<size_t> MaxBidFloorChain::IndexOf(const std::string& adUnitId) const {
    for (size_t tier = 0; tier < tiers.size(); ++tier) {
        if (tiers[tier].adUnit == adUnitId) return tier;
    }
    return std::nullopt;
}

bool MaxBidFloorChain::IsReady(size_t tier) const {
    return sdk.IsReady(tiers[tier].adUnit);
}

} // namespace zelto::ads
