// A board hole: the touch circle on the hole layer, the covered test, the screw seated in it, and the lock of a hole
// that opens only after a rewarded ad. Its view listens to its notifications; it never calls the view.
#pragma once

#include <array>

#include "engine/core/Event.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/Component.h"

namespace HZ {

class Hole : public Component {
public:
    // The board's list index of the seated screw (also while it is lifted), -1 for none.
    int screwAssembled = -1;
    Ref<CircleCollider2D> hitbox;
    // The covered test's circle before scaling.
    float checkRadius = 0.2f;

    void Init(Vec2 localPos, float localRotation, bool needUnlockByAds);
    // Under a plate's body, or crossed by the rim of a plate's hole: only a check circle wholly inside one rim and
    // touching no body is usable.
    bool IsCoveredByBlocks() const;
    bool HaveScrew() const { return screwAssembled >= 0; }
    bool IsLockedByAds() const { return isLockedByAds; }
    void SetIsLockedByAds(bool on);
    float Radius() const { return hitbox ? hitbox->Radius() : 0.0f; }
    // The world bounds of the touch circle: the lowest corner, then the highest.
    std::array<Vec2, 2> GetRect() const;

    void OnTap() { OnTapEvent(); }
    void OnStageStarted() { OnStageStartedAction(); }
    void OnComplete() { OnCompleteAction(); }

    Event<> OnInitEvent;
    Event<> OnStageStartedAction;
    Event<> OnCompleteAction;
    Event<bool> OnIsLockedByAdsChangedEvent;
    Event<> OnTapEvent;

private:
    bool isLockedByAds = true;
};

} // namespace HZ
