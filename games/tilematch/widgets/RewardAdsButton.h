// The rewarded-ad button of the triple mode's play space. It shows only while rewarded ads can be displayed, and every
// press ends in a reward or a cancel, also when no ad can be shown, so the level it paused always goes on. While its ad
// runs its sprite shows only inside a mask, so with none about it is gone.
#pragma once

#include <string>

#include "engine/render/Graphic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace Match3 {

class RewardAdsButton : public Component {
public:
    void OnButtonClicked();
    virtual void UpdateAvailabilityAds();

    void Describe(Fields& f) override;

    Signal<> onAdsRewarded;
    Signal<> onAdsCanceled;
    // The button's own graphic unless another is named.
    Ref<Graphic> spriteRenderer;
    std::string action = "default";
    std::string adsPlacementName;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCompleted(bool rewarded);

    Ref<Node> readyNode;
    Ref<Node> notAvailableNode;
    bool waiting = false;
};

} // namespace Match3
