// The money ladder's won level on the level screen: confetti and fireworks, the host's cheer, the logo popping in and
// swaying, the rung strip put away, the interstitial when one is due, then a pulsing "tap to continue" whose tap hands
// back to the caller. The logo's steps are the events of its animator's "show" clip: WinLogoIn, WinLogoLoop,
// WinLogoShowComplete; its skeleton plays "In" and then "Loop", and the tap sets the animator's "idle".
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Animator;
class Button;
class Label;
class SkeletonAnimation;
} // namespace engine

namespace CoreKavo {

class UIWinLogoAnimation : public Component {
public:
    void Describe(Fields& f) override;

    void Show(Callback<> onComplete);
    void WinLogoIn();
    void WinLogoLoop();
    void WinLogoOut() {}
    void WinLogoShowComplete();
    void OnProgressClick();
    bool WaitingForTap() const { return waiting; }

private:
    void OnCreate() override;
    void ShowProgressToNextStep();

    Ref<Animator> winLogoAnimator;
    Ref<SkeletonAnimation> logoSkeleton;
    Ref<Label> tapToContinueText;
    Ref<Button> tapToContinueButton;
    Tween tapContinueLoopTween;
    Callback<> onComplete;
    // Once a win: a second tap would take the rung twice.
    bool waiting = false;
};

} // namespace CoreKavo
