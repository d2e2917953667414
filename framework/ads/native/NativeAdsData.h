// One request for a native ad: its size class, where it goes and how it is coloured.
#pragma once

#include <fmt/core.h>

#include "engine/core/maths/Color.h"
#include "framework/ads/config/AdsPlacementName.h"

namespace zelto::ads {

// In device pixels, from the top left of the screen.
struct AdsRect {
    std::string ToString() const { return fmt::format("(x:{}, y:{}, width:{}, height:{})", left, top, width, height); }

    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

struct NativeAdsData {
    NativeAdsPlacementName placementName;
    NativeAdsType type = NativeAdsType::SMALL;
    AdsRect rect;
    Color textColor = Color::White();
    Color actionColor = Color::White();
};

} // namespace zelto::ads
