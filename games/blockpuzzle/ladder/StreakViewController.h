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
    // 1.6 s, then `onComplete`; it stops the one before.
    Tween DoCompleteStreakTierAnimation(Vec3 position, const Action& onComplete);
    void DoFailStreakTierAnimation(const Action& onComplete);
    void HideMoneyTier();
    void ShowMoneyTier();
    void EnableMoneyTier();
    void SetMoneyTierPosition(Vec3 position);
    // Back to its place on the gameplay screen.
    void ResetMoneyTierPosition();
    bool Shown() const { return shown; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<StreakViewController> instance;

    Ref<Feature::Streak::StreakMoneyTierView> moneyTier;
    Ref<Node> inGamePoint;
    Ref<Node> centerPoint;
    Ref<CanvasGroup> overlayCanvasGroup;
    // Where a won rung's tier stands over the level-end popup.
    Ref<Node> completePoint;
    Tween completeSequence;
    bool shown = false;
    bool useCurrentStep = true;
};

} // namespace tevrinquass
