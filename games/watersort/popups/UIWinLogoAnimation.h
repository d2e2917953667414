// The money ladder's won level on the level screen: confetti and fireworks, the host's cheer, the logo popping in and
// swaying, the rung strip put away, the interstitial when one is due, then a pulsing "tap to continue" whose tap hands
// back to the caller. The logo's steps are its clip's events: WinLogoIn, WinLogoLoop, WinLogoShowComplete.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Button;
class Label;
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

    Ref<Node> logo;
    Ref<Label> tapToContinueText;
    Ref<Button> tapToContinueButton;
    // The logo's clip: its pop-in, then its sway.
    float inSeconds = 0.5f;
    float showCompleteAfter = 1.2f;
    Tween tapContinueLoopTween;
    Callback<> onComplete;
    bool waiting = false;
};

} // namespace CoreKavo
