// Applies the player's no-ads level to the ad formats. Rewarded ads are never switched off.
#pragma once

#include "engine/scene/Component.h"

class CheckAds : public Component {
private:
    void OnStart() override;
    void Apply();
};
