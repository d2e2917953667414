// Networks that a configuration may name, but whose libraries this build doesn't have: they refuse every format.
#pragma once

#include "framework/ads/networks/AdsNetwork.h"

namespace zelto::ads {

class InactiveNetwork : public AdsNetwork {
public:
    using AdsNetwork::AdsNetwork;

    void Init() override { FinishInit(true); }

private:
    // The one that would bring its library in.
    virtual const char* BuildSwitch() const = 0;

    std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig&) override {
        RefuseUndefined(BuildSwitch(), type);
    }
};

struct IronSourceAds : InactiveNetwork {
    using InactiveNetwork::InactiveNetwork;
    const char* BuildSwitch() const override { return "USE_IRONSRC_ADS"; }
    std::string ToString() const override { return "ironsrc"; }
};

struct JoliboxAds : InactiveNetwork {
    using InactiveNetwork::InactiveNetwork;
    const char* BuildSwitch() const override { return "USE_JOLIBOX"; }
};

struct BrimloAds : InactiveNetwork {
    using InactiveNetwork::InactiveNetwork;
    const char* BuildSwitch() const override { return "USE_BRIMLO_ADS"; }
    void Init() override {}
};

struct AdsByGoogle : InactiveNetwork {
    using InactiveNetwork::InactiveNetwork;
    const char* BuildSwitch() const override { return "USE_ADSBYGOOGLE"; }
};

} // namespace zelto::ads
