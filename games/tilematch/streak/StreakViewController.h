// The rung at stake, shown in a level of a cash-streak run: presented in the middle before the level, resting in its
// corner during it, presented again after a win, and flown into the ladder's row. Without a rung at stake (no run, or
// one past its top) each presentation only calls back.
#pragma once

#include "app/features/streak/StreakTierView.h"
#include "games/tilematch/shell/ShellMode.h"

namespace tilematch::streak {

class StreakTierView : public Feature::Streak::StreakTierView {
protected:
    // Both modes leave a loss that reached no threshold without its presentation.
    explicit StreakTierView(const ShellMode& mode)
        : Feature::Streak::StreakTierView({.gameMode = mode.gameMode, .failSkipsWithoutThreshold = true}), mode(mode) {}

private:
    void PlayCheckpointLine() override;

    const ShellMode& mode;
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
