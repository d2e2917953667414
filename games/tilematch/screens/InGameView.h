// The screen around a running level: its title, stars and boost, the clock, the booster buttons, the money-tier row,
// the ad slot, the mask that keeps touches off the pile, and the frames that slide in. It turns the broker's scopes
// into screen changes and starts the clock and the tutorial when play begins. The win logo plays on it.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/motion/Tween.h"
#include "framework/ui/popups/BaseView.h"
#include "games/tilematch/screens/StarBoost.h"

inline namespace engine {
class Animator;
class Button;
class Label;
class SkeletonAnimation;
} // namespace engine
namespace Feature::Streak {
class StreakMoneyTierView;
}

namespace Match3 {

class GameManager;
class UITimer;
class UIWinLogoAnimation;

class InGameView : public zelto::BaseView {
public:
    void Describe(Fields& f) override;

    // Brings the view up through the navigation's "GoToIngame".
    static void Show();
    void ToggleInGameFrames(bool value);
    void ToggleStreakNode(bool value);
    void UpdateStreakValue();
    void Play();
    void UpdateStarUI(int star);
    // The gear and the back key: the settings over a live level, which pause it until they close.
    void OnSettingButtonClick();

    Ref<Label> levelText;
    Ref<Node> interactMask;
    Ref<UITimer> timeControl;
    Ref<Label> starTMP;
    Ref<Label> starBoostTMP;
    Ref<Animator> topFrame;
    Ref<Animator> bottomFrame;
    Ref<UIWinLogoAnimation> winAnimation;
    Ref<Node> ingameImmersiveAds;
    float delayAds = 0.5f;
    Ref<::Feature::Streak::StreakMoneyTierView> streakMoneyTierView;
    Ref<Node> starBoostMask;
    tilematch::StarBoost starBoost;
    float levelTime = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void PreEnterLevel(GameManager& manager);
    void EndGame(GameManager& manager);
    void MatchHandle() {}
    void PauseHandle();
    void ResumeHandle(GameManager& manager);
    void ShuffleHandle();
    void UpdateUI(GameManager& manager);
    void FramesIn();
    void DelayAds();

    bool isAdsHiding = false;
    tilematch::StarBoostBands starBoostBands;
};

// The level-won logo: it swings in, loops, and brings up a pulsing "Tap to continue" once its showing is done; the
// first tap after that carries the win on, and no later one.
class UIWinLogoAnimation : public Component {
public:
    void Describe(Fields& f) override;

    void Show(Callback<> onComplete);
    virtual void WinLogoIn();
    virtual void WinLogoLoop();
    void WinLogoOut() {}
    virtual void WinLogoShowComplete();
    void ShowProgressToNextStep();
    void OnProgressClick();
    bool TapReady() const { return tapReady; }

    Ref<Animator> winLogoAnimator;
    Ref<SkeletonAnimation> logoSkeleton;
    Ref<Label> tapToContinueText;
    Ref<Button> tapToContinueButton;

private:
    Callback<> onComplete;
    Tween tapContinueLoopTween;
    bool tapReady = false;
};

} // namespace Match3
