// Loads one ad of a format at the best price to be had: from the highest bid floor down, until a tier fills.
#pragma once

#include <optional>

#include "engine/core/Callback.h"
#include "framework/ads/applovin/MaxBidFloor.h"

namespace platform {
struct AdError;
struct AdInfo;
} // namespace platform

namespace zelto::ads {

class MaxBidFloorChain : public Object {
public:
    // Empty passes through the tiers before the chain parks.
    static constexpr int MaxCycles = 3;
    static constexpr float LoadTimeoutSec = 45;
    // How long after the app's return a show may go without reporting its close.
    static constexpr float StuckShowSec = 3;

    MaxBidFloorChain(AdsType type, MaxBidFloor::ChainSpec spec, Callback<> finishStuckShow);

    void Start();
    // Starts from the top, unless an ad is ready, loading or showing.
    void Kick();
    // Without an ad, it kicks and answers false.
    bool TryShow();

    void OnLoaded(const std::string& adUnitId, const platform::AdInfo& ad);
    void OnLoadFailed(const std::string& adUnitId, const platform::AdError& error);
    // An ad has closed or failed to display. False when the end of that show has been reported already.
    bool OnGone(const std::string& adUnitId);

    bool Owns(const std::string& adUnitId) const { return IndexOf(adUnitId).has_value(); }
    bool IsLastTier(const std::string& adUnitId) const { return tiers.back().adUnit == adUnitId; }
    std::string TierOf(const std::string& adUnitId) const;
    bool IsAnyReady() const { return readyTier && IsReady(*readyTier); }
    std::optional<std::string> ReadyAdUnitId() const;

private:
    std::optional<size_t> IndexOf(const std::string& adUnitId) const;
    bool IsReady(size_t tier) const;
    void LoadTier(size_t tier);
    void EndLoad();
    void OnWatchdog(size_t tier);
    void AdvanceAfterMiss(size_t tier);
    void OnPause(bool paused);
    void EndStuckShow();

    const AdsType type;
    const MaxBidFloor::ChainSpec tiers;
    const Callback<> finishStuckShow;
    const std::string tag;
    platform::FullScreenAds& sdk;

    std::optional<size_t> loadingTier, readyTier;
    int cycle = 0;
    bool parked = false;
    // These tell a delayed check whether its load or show is still the current one.
    int loadSeq = 0;
    int showSeq = 0;
    std::optional<std::string> showingId, finishedByGuard;
};

} // namespace zelto::ads
