// The undo booster's button. It pulses when a top value has just been lost, and holds the countdown during its ad.
#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace zelto::ads {
class UIRewardAdsButton;
}

class UIButtonUndo : public Component {
public:
    bool IsUsable() const { return isUsable; }
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshState();
    void ForceHide();
    void StartPulse();
    void StopPulse();

    void OnUndoTapped();
    void OnUndoAdCanceled();
    void OnClickUndo();

    Ref<zelto::ads::UIRewardAdsButton> rewardAdsButton;
    Ref<Node> availableNode;
    Ref<Node> pulseTarget;
    float pulseScale = 1.2f;
    float pulseDuration = 0.4f;
    std::string adsPlacementName = "undo_booster";

    Tween pulseTween;
    bool isUsable = false;
};
