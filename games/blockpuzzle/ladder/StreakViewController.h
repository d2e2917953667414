// The in-game money tier: one ladder row on the gameplay screen that shows the rung being played, flies up to the
// level-end popup when the rung is won, and from there into the ladder's row.
#pragma once

#include <functional>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class CanvasGroup;
}

namespace Feature::Streak {
class StreakMoneyTierView;
}

namespace tevrinquass {

class StreakViewController : public Component {
public:
    using Action = std::function<void()>;

    static Ref<StreakViewController> Ins() { return instance; }
    void Describe(Fields& f) override;

    // The rung being played (or the one just passed) on the tier; false without one.
    bool UpdateCurrentTierUI(bool useCurrentStep);
    // At a level's start: the rung comes to the screen's centre, grows, flashes and pulses, then goes to its place in
    // the game (2.85 s); the overlay then fades out over 1 s and `onComplete` runs. Without a rung it ends at once.
    Tween DoShowStreakTierAnimation(const Action& onComplete);
    // 2.5 s, then `onComplete`.
    Tween DoCompleteStreakTierAnimation(const Action& onComplete);
    // The climb into `row` of the ladder, drawn over it (StreakMoneyTierView's ClimbInto), 1.6 s, then `onComplete`;
    // it stops the one before.
    Tween DoCompleteStreakTierAnimation(const Node& row, const Action& onComplete);
    // The tier shown where a loss presents it; it completes at once.
    Tween DoFailStreakTierAnimation(const Action& onComplete);
    // After a lost level (3.5 s): presented at the fail point, the tier turns into the rung the loss pays (the money it
    // shows without one) and flies to `position`; then `onComplete`.
    Tween DoFailStreakTierAnimation(Vec3 position, const Action& onComplete);
    // Stops the ladder's climb under way.
    void KillCompleteTierSequence();
    void HideMoneyTier();
    void ShowMoneyTier();
    void EnableMoneyTier();
    void SetMoneyTierPosition(Vec3 position);
    // Where the tier stands over `point` on screen, which may be on another canvas.
    Vec3 PlaceOver(const Node& point) const;
    // Back to its place on the gameplay screen.
    void ResetMoneyTierPosition();
    bool Shown() const { return shown; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    // Shown at full alpha over a clear overlay, its running moves stopped.
    Node& ShowTier();

    static inline Ref<StreakViewController> instance;

    Ref<Feature::Streak::StreakMoneyTierView> moneyTier;
    Ref<Node> inGamePoint;
    Ref<Node> centerPoint;
    Ref<CanvasGroup> overlayCanvasGroup;
    // Where a won rung's tier stands over the level-end popup.
    Ref<Node> completePoint;
    // Where a lost rung's tier is presented.
    Ref<Node> failPoint;
    Tween completeSequence;
    bool shown = false;
    bool useCurrentStep = true;
};

} // namespace tevrinquass
