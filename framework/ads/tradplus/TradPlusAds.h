// The adapter of the second mediation library, which competes on price and may be kept off by a start gate.
#pragma once

#include "engine/core/Value.h"
#include "framework/ads/networks/AdsNetwork.h"

namespace zelto::ads {

class TradPlusAds : public AdsNetwork {
public:
    static constexpr const char* Name = "tradplus";

    explicit TradPlusAds(AdsNetworkConfig config);

    void Init() override;
    std::string ToString() const override { return Name; }

    // Whether the unit's ad pays more than that. False when the library doesn't say at once.
    static bool Beats(const std::string& adUnitId, double ecpm);
    static void TrackImpression(AdsType adsType, const std::string& adUnitId, const Value& adInfo);

private:
    std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig) override;
    void OnStartDecided(bool start);
    void StartSdk();
    void OnInitFinish(bool success);

    bool startDecided = false;
};

} // namespace zelto::ads
