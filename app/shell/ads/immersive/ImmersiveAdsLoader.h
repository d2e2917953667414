// The countdown between two fetches of an immersive ad, in game time.
#pragma once

#include "engine/scene/Component.h"

class ImmersiveAdsLoader : public Component {
public:
    void StartCountdown();
    void StopCountdown() { isCounting = false; }
    void ResetCountdown();
    void HoldAtLeast(float seconds) { remainingTime = std::max(remainingTime, seconds); }

    Event<> onCountdownFinished;

private:
    void OnEnable() override;
    void OnDisable() override { StopCountdown(); }
    void OnUpdate() override;

    float remainingTime = 0;
    bool isCounting = false;
};
