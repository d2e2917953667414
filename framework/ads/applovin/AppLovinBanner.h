// The main library's banner, which loads and refreshes by itself once it is created.
#pragma once

#include "framework/ads/networks/AdsDisplayer.h"

namespace zelto::ads {

class AppLovinBanner : public AdsDisplayer {
public:
    using AdsDisplayer::AdsDisplayer;

    void Init() override;
    void Load() override {}
    void Show() override;
    void Hide() override;
    Vec2 Size() const override;
};

} // namespace zelto::ads
