// The running rung's money row over the level screen: it flies to the middle and down to its place when a level
// starts (2.7 s), up to the complete point after a won level (2.5 s), and to a ladder row from the ladder popup.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class CanvasGroup;
}

namespace Feature::Streak {
class StreakMoneyTierView;
}

namespace CoreKavo {

class StreakViewController : public Component {
public:
    static Ref<StreakViewController> Ins() { return instance; }
    void Describe(Fields& f) override;

    void HideMoneyTier();
    void ShowMoneyTier();
    void SetMoneyTierPosition(Vec3 position);
    // The prize of the session's rung into the row; false past the tier's last.
    bool UpdateCurrentTierUI(bool autoChangeColor);
    Tween DoShowStreakTierAnimation(Callback<> onComplete);
    Tween DoCompleteStreakTierAnimation(Callback<> onComplete);
    Tween DoCompleteStreakTierAnimation(Vec3 position, Callback<> onComplete);
    // A lost run: the row at the fail point; or from there, turned to the safe rung's money, to a ladder row.
    Tween DoFailStreakTierAnimation(Callback<> onComplete);
    Tween DoFailStreakTierAnimation(Vec3 position, Callback<> onComplete);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Tween Empty(Callback<> onComplete);
    // A point of the view where the row sits: in the row's parent, since the screens' canvas may scale while the row
    // flies, and a place in the world taken at the start would then miss the point.
    Vec3 RowPlace(const Node& point) const;

    static inline Ref<StreakViewController> instance;
    Ref<Feature::Streak::StreakMoneyTierView> moneyTier;
    Ref<CanvasGroup> overlayCanvasGroup;
    Ref<Node> centerPoint;
    Ref<Node> inGamePoint;
    Ref<Node> completePoint;
    Ref<Node> failPoint;
};

} // namespace CoreKavo
