// The in-game money tier: one ladder row on the gameplay screen that shows the rung being played. Its animations are
// set at once for now: the flights between the ladder and the screen come with the effects.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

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
    void DoCompleteStreakTierAnimation(const Action& onComplete);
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
    bool shown = false;
    bool useCurrentStep = true;
};

} // namespace tevrinquass
