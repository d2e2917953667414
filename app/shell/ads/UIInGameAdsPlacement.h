// Names the placement of a slot, and switches its immersive part by the ad manager's rule.
#pragma once

#include "app/shell/ads/AdsManager.h"

class UIInGameAdsPlacement : public Component {
public:
    // False where there is no ad manager.
    static bool CheckShowImmersiveAds(ImmersiveAdsPlacementName placement);

    void Show();

    void Describe(Fields& f) override;

    ImmersiveAdsPlacementName inGameAdsPlacementName = ImmersiveAdsPlacementName::None;

private:
    void OnCreate() override { Show(); }

    Ref<Node> immerisveAdsNode;
};
