/*
 * Plays a won level's celebration as a chain of steps and ends it on one tap. Show keeps the
 * caller's callback and fires the "show" trigger; events of that clip then drive the logo and end
 * in WinLogoShowComplete, which leads to the tap prompt through the rung strip's animation and,
 * when due, an ad. The button and `waiting` open together at the prompt and close together at the
 * tap, which then runs the kept callback.
 */
#include "games/watersort/popups/UIWinLogoAnimation.h"

#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/loading/FadeLoadingController.h"
#include "engine/motion/Animator.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "games/watersort/screens/IngameView.h"
#include "games/watersort/screens/WaterSortPhase.h"
#include "games/watersort/sound/StreakAudioController.h"
#include "games/watersort/streak/StreakManager.h"
#include "games/watersort/streak/StreakViewController.h"

namespace CoreKavo {

REGISTER_CLASS(UIWinLogoAnimation);

void UIWinLogoAnimation::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("winLogoAnimator", winLogoAnimator);
    f.Optional("logoSkeleton", logoSkeleton);
    f.Required("tapToContinueText", tapToContinueText);
    f.Required("tapToContinueButton", tapToContinueButton);
    f.Action("OnProgressClick", &UIWinLogoAnimation::OnProgressClick);
    f.Action("WinLogoIn", &UIWinLogoAnimation::WinLogoIn);
    f.Action("WinLogoLoop", &UIWinLogoAnimation::WinLogoLoop);
    f.Action("WinLogoOut", &UIWinLogoAnimation::WinLogoOut);
    f.Action("WinLogoShowComplete", &UIWinLogoAnimation::WinLogoShowComplete);
}

void UIWinLogoAnimation::OnCreate() {
    // Scaled to nothing rather than deactivated: the prompt's tween grows it from 0. Show sets the
    // same start again, since the node can be shown more than once.
    tapToContinueText->GetNode().SetLocalScale(0);
    tapToContinueButton->SetInteractable(false);
}

void UIWinLogoAnimation::Show(Callback<> done) {
    GetNode().SetActive(true);
    FadeLoadingController::ToggleConfettiRain(true);
    // A pulse left from an earlier show would go on writing the text's scale over the 0 set next.
    tapContinueLoopTween.Kill();
    tapToContinueText->GetNode().SetLocalScale(0);
    tapToContinueButton->SetInteractable(false);
    if (!WaterSortPhase::IsCustomStreak()) {
        StreakAudioController::PlayVictoryMusic();
        StreakAudioController::PlayHandClap();
    }
    winLogoAnimator->SetTrigger("show");
    onComplete = std::move(done);
    waiting = false;
    FadeLoadingController::PlayFireworkEffect(-1, 0.5f, 1);
}

void UIWinLogoAnimation::WinLogoIn() {
    if (logoSkeleton) logoSkeleton->SetAnimation(0, "In", false);
}

void UIWinLogoAnimation::WinLogoLoop() {
    if (logoSkeleton) logoSkeleton->SetAnimation(0, "Loop", true);
}

// On a custom streak the chain ends here: no ad and no prompt follow, and `waiting` stays false,
// so OnProgressClick returns at once.
void UIWinLogoAnimation::WinLogoShowComplete() {
    IngameView::ToggleStreakNode(false);
    if (WaterSortPhase::IsCustomStreak()) return;
    const auto afterRow = [this] {
        if (!StreakManager::CheckShowAds()) return ShowProgressToNextStep();
        // The ad's result is ignored, so the prompt comes whatever the callback reports.
        GameModeAdsController::ShowInterstitial(GameModeEnum::WaterSort, "win_level", "win_level",
                                                {this, [this](bool) { ShowProgressToNextStep(); }});
    };
    // The prompt must wait for the strip's animation when there is a strip; without a view the
    // next step runs at once.
    if (const Ref<StreakViewController> view = StreakViewController::Ins()) {
        view->DoCompleteStreakTierAnimation({this, afterRow});
        return;
    }
    afterRow();
}

void UIWinLogoAnimation::ShowProgressToNextStep() {
    tapContinueLoopTween.Kill();
    Node& text = tapToContinueText->GetNode();
    text.SetLocalScale(0);
    // Half a second from 0 to 1, then the pulse between 1 and 1.05.
    tapContinueLoopTween = Tween::Scale(text, 1, 0.5f).Then(Tween::Scale(text, 1.05f, 0.5f).Yoyo());
    tapToContinueButton->SetInteractable(true);
    waiting = true;
}

void UIWinLogoAnimation::OnProgressClick() {
    // Reads and clears the flag in one step, so a second click before the next prompt returns
    // here.
    if (!std::exchange(waiting, false)) return;
    tapToContinueButton->SetInteractable(false);
    tapContinueLoopTween.Kill();
    winLogoAnimator->SetTrigger("idle");
    FadeLoadingController::ToggleConfettiRain(false);
    FadeLoadingController::StopFireworkEffect();
    // Moved out before the call, so the callback may start Show again and store a new one without
    // touching the one that is running.
    Callback<> call = std::move(onComplete);
    call();
}

} // namespace CoreKavo
