#include "games/watersort/popups/UIWinLogoAnimation.h"

#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/loading/FadeLoadingController.h"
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
    f.Required("logo", logo);
    f.Required("tapToContinueText", tapToContinueText);
    f.Required("tapToContinueButton", tapToContinueButton);
    f.Optional("inSeconds", inSeconds);
    f.Optional("showCompleteAfter", showCompleteAfter);
    f.Action("OnProgressClick", &UIWinLogoAnimation::OnProgressClick);
    f.Action("WinLogoIn", &UIWinLogoAnimation::WinLogoIn);
    f.Action("WinLogoLoop", &UIWinLogoAnimation::WinLogoLoop);
    f.Action("WinLogoShowComplete", &UIWinLogoAnimation::WinLogoShowComplete);
}

void UIWinLogoAnimation::OnCreate() {
    logo->SetActive(false);
    tapToContinueText->GetNode().SetLocalScale(0);
    tapToContinueButton->SetInteractable(false);
}

void UIWinLogoAnimation::Show(Callback<> done) {
    GetNode().SetActive(true);
    FadeLoadingController::ToggleConfettiRain(true);
    tapContinueLoopTween.Kill();
    tapToContinueText->GetNode().SetLocalScale(0);
    tapToContinueButton->SetInteractable(false);
    if (!WaterSortPhase::IsCustomStreak()) {
        StreakAudioController::PlayVictoryMusic();
        StreakAudioController::PlayHandClap();
    }
    onComplete = std::move(done);
    waiting = false;
    FadeLoadingController::PlayFireworkEffect(-1, 0.5f, 1);
    // The clip's events, at the points of its timeline.
    WinLogoIn();
    Tween::Delay(this, inSeconds, [this] { WinLogoLoop(); });
    Tween::Delay(this, showCompleteAfter, [this] { WinLogoShowComplete(); });
}

void UIWinLogoAnimation::WinLogoIn() {
    logo->SetActive(true);
    Tween::Kill(*logo);
    logo->SetLocalScale(0);
    Tween::Scale(logo, 1, inSeconds).Ease(Ease::OutBack);
}

void UIWinLogoAnimation::WinLogoLoop() {
    Tween::Kill(*logo);
    logo->SetLocalScale(1);
    Tween::Scale(logo, 1.06f, 0.6f).Ease(Ease::InOutSine).Yoyo();
}

void UIWinLogoAnimation::WinLogoShowComplete() {
    IngameView::ToggleStreakNode(false);
    if (WaterSortPhase::IsCustomStreak()) return;
    const auto afterRow = [this] {
        if (!StreakManager::CheckShowAds()) return ShowProgressToNextStep();
        GameModeAdsController::ShowInterstitial(GameModeEnum::WaterSort, "win_level", "win_level",
                                                {this, [this](bool) { ShowProgressToNextStep(); }});
    };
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
    tapContinueLoopTween = Tween::Scale(text, 1, 0.5f).Then(Tween::Scale(text, 1.05f, 0.5f).Yoyo());
    tapToContinueButton->SetInteractable(true);
    waiting = true;
}

void UIWinLogoAnimation::OnProgressClick() {
    if (!std::exchange(waiting, false)) return;
    tapToContinueButton->SetInteractable(false);
    tapContinueLoopTween.Kill();
    Tween::Kill(*logo);
    logo->SetActive(false);
    tapToContinueText->GetNode().SetLocalScale(0);
    FadeLoadingController::ToggleConfettiRain(false);
    FadeLoadingController::StopFireworkEffect();
    Callback<> call = std::move(onComplete);
    GetNode().SetActive(false);
    call();
}

} // namespace CoreKavo
