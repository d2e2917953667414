// The rung at stake, shown in a level of a cash-streak run: presented in the middle before the level, resting in its
// corner during it, presented again after a win, and flown into the ladder's row. Without a rung at stake (no run, or
// one past its top) each presentation only calls back.
#pragma once

#include "engine/core/Callback.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "games/tilematch/shell/ShellMode.h"

inline namespace engine {
class CanvasGroup;
}

namespace Feature::Streak {
class StreakMoneyTierView;
}

namespace tilematch::streak {

class StreakTierView : public Component {
public:
    void HideMoneyTier();
    void ShowMoneyTier();
    void SetMoneyTierPosition(Vec3 position);
    // Loads the rung at stake; false, changing nothing, without one.
    bool UpdateCurrentTierUI(bool autoChangeColor);

    Tween DoShowStreakTierAnimation(Callback<> onComplete);
    Tween DoCompleteStreakTierAnimation(Callback<> onComplete);
    Tween DoCompleteStreakTierAnimation(Vec3 completePosition, Callback<> onComplete);
    Tween DoFailStreakTierAnimation(Callback<> onComplete);
    // Needs a reached threshold to show; without one it only calls back.
    Tween DoFailStreakTierAnimation(Vec3 failPosition, Callback<> onComplete);

    void Describe(Fields& f) override;

protected:
    explicit StreakTierView(const ShellMode& mode) : mode(mode) {}

private:
    void OnStart() override;
    Tween Fade(float alpha, float seconds);
    Tween Overlay(float alpha, float seconds);
    void SetOverlay(float alpha);
    Tween Nothing(const Callback<>& onComplete);

    const ShellMode& mode;
    Ref<CanvasGroup> overlayCanvasGroup;
    Ref<Feature::Streak::StreakMoneyTierView> moneyTier;
    Ref<Node> centerPoint;
    Ref<Node> inGamePoint;
    Ref<Node> completePoint;
    Ref<Node> failPoint;
    float tierAlpha = 1;
};

// A newer view of the mode replaces the one registered.
template <class Self>
class StreakTierViewOf : public StreakTierView {
public:
    static Ref<Self> Ins() { return instance; }

protected:
    using StreakTierView::StreakTierView;

private:
    void OnCreate() override {
        if (instance && instance.Get() != this) instance->DestroyComponent();
        instance = static_cast<Self*>(this);
    }
    void OnDestroy() override {
        if (instance.Get() == this) instance = {};
    }
    static inline Ref<Self> instance;
};

// The mode's own tier view, null while its scene holds none.
StreakTierView* TierViewOf(const ShellMode& mode);

} // namespace tilematch::streak

namespace Match3 {
class StreakViewController : public tilematch::streak::StreakTierViewOf<StreakViewController> {
public:
    StreakViewController() : StreakTierViewOf(tilematch::kMatch3Shell) {}
};
} // namespace Match3

namespace Ziriz2 {
class StreakViewController : public tilematch::streak::StreakTierViewOf<StreakViewController> {
public:
    StreakViewController() : StreakTierViewOf(tilematch::kZiriz2Shell) {}
};
} // namespace Ziriz2

namespace Ziriz2 {
// On the freeze's frost: the cues of its animation's sounds, which make none.
class FreezeEffectAnimation : public Component {
public:
    void SetStatusFreezeSoundEfect(bool isFreeze) { (void)isFreeze; }
    void PlayFreezeSoundEfect() {}
    void StopFrezzeSoundEffect() {}
};
} // namespace Ziriz2
