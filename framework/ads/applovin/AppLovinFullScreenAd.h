// What the main library's full-screen formats share: they load their own ad units, or leave that to a bid-floor chain.
#pragma once

#include <map>
#include <memory>

#include "framework/ads/applovin/MaxBidFloorChain.h"
#include "framework/ads/networks/AdsDisplayer.h"

namespace zelto::ads {

class AppLovinFullScreenAd : public AutoHideDisplayer {
public:
    using AutoHideDisplayer::AutoHideDisplayer;

    void Init() override;
    void Load() override;
    bool AdsAvailable() const override { return ReadyAdUnitId().has_value(); }
    double ReadyEcpm() const override;
    std::string ShowTier() const override;

protected:
    platform::FullScreenAds& Sdk() const;
    std::optional<std::string> ReadyAdUnitId() const;

    // Those that load side by side when there is no chain, the preferred first.
    virtual std::vector<std::string> OwnAdUnits() const { return {Placement()}; }
    // Without a chain, after a failed load.
    virtual void RetryLoad();
    virtual void OnLoaded() {}
    virtual void OnDisplayed();
    virtual void OnDisplayFailed() = 0;
    // Reports the end of a show: when its ad closes, or when the chain gives up waiting for that.
    virtual void FinishShow() = 0;

    std::unique_ptr<MaxBidFloorChain> chain;

private:
    void HandleLoaded(const std::string& adUnit, const platform::AdInfo& ad);
    void HandleLoadFailed(const std::string& adUnit, const platform::AdError& error);
    void HandleDisplayed(const std::string& adUnit);
    void HandleDisplayFailed(const std::string& adUnit);
    void HandleHidden(const std::string& adUnit);
    // Whether the end of that unit's show is this displayer's to report.
    bool TakeEndOfShow(const std::string& adUnit);

    std::map<std::string, double> loadedRevenue;
};

} // namespace zelto::ads
