// The banner of an ad library, at the bottom centre of the screen. The local network serves it.
#pragma once

#include <optional>

#include "engine/core/maths/Color.h"
#include "platform/ads/AdSource.h"

namespace platform {

class TestAdView;

class BannerAds : public AdSource {
public:
    // In density-independent points, 160 to the inch.
    static float AdaptiveHeight();
    static float ToPixels(float points);

    // Loads a banner, which stays off screen until it is shown.
    void Load(const std::string& adUnit);
    // The same, but it keeps trying by itself until one fills.
    void Create(const std::string& adUnit);
    void Show();
    void Hide();

    // In points; without one, the banner is of the adaptive height.
    std::optional<float> fixedHeight;
    Color backgroundColor = Color::Black();

private:
    void Refresh();
    void Fit();
    void ReadPicturesAhead();

    std::optional<AdInfo> ad;
    Ref<TestAdView> view;
    bool retries = false;
    // Whether a banner has been asked for.
    bool hasAsked = false;
    bool isWanted = false;
    bool isPaidFor = false;
};

} // namespace platform
