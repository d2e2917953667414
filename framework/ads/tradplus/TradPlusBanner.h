// The second library's banner.
#pragma once

#include "framework/ads/tradplus/TradPlusDisplayer.h"

namespace zelto::ads {

class TradPlusBanner : public TradPlusDisplayer {
public:
    using TradPlusDisplayer::TradPlusDisplayer;

    void Init() override;
    void Show() override;
    void Hide() override;
    Vec2 Size() const override;

private:
    void RequestAd() override;

    // Set by the first Show and never cleared, so a Show after a Hide goes to DisplayBanner.
    bool shownOnce = false;
};

} // namespace zelto::ads
