// A square that a layout has left free for an immersive ad.
#pragma once

#include <string>

#include "engine/scene/Node.h"

struct ImmersiveAdsInfor {
    Ref<Node> contentAds;
    // The placement that analytics hear of.
    std::string adsPlacementTag;

    bool operator==(const ImmersiveAdsInfor&) const = default;
};
