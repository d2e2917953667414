/*
 * Runs the lobby's home page: its button animation, texts and the action waiting for the lobby to
 * appear. Show sends a message on the event bus, and OnShowFinished does the work once the view is
 * up. The isShow flag holds that work to one run until OnHide clears it. Page events play the
 * buttons out when the home tab is left and in when it returns.
 */
#include "games/watersort/screens/LobbyView.h"

#include <fmt/format.h>

#include "app/shell/items/Booster.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/progress/ProgressBar.h"
#include "engine/views/GameEventBus.h"
#include "framework/ui/tabs/UIPages.h"
#include "games/watersort/rules/GameLog.h"
#include "games/watersort/screens/MainView.h"
#include "games/watersort/screens/WaterSortPhase.h"
#include "games/watersort/screens/WaterSortProperty.h"
#include "games/watersort/tutorial/StepTutorial.h"

namespace CoreKavo {

REGISTER_CLASS(LobbyView);

void LobbyView::Show(bool fromBoot, Callback<> showDone) {
    // An empty action doesn't clear the stored one, so a plain Show leaves the earlier action in
    // place.
    if (showDone) onShowDone = std::move(showDone);
    GameEventBus::Send(fromBoot ? "GoToLobby" : "BackToLobby");
}

void LobbyView::Describe(Fields& f) {
    BaseViewExt::Describe(f);
    f.Optional("animUI", animUI);
    f.Optional("uiPages", uiPages);
    f.Optional("homeTab", homeTab);
    f.Optional("homeTabProgress", homeTabProgress);
    f.Optional("txtLevel", txtLevel);
    f.Optional("boosterAmounts", boosterAmounts);
    f.Action("PlayBtnClick", &LobbyView::PlayBtnClick);
    f.Action("BackBtnClick", &LobbyView::BackBtnClick);
    f.Optional("boosterTutorialId", boosterTutorialId);
    f.Action("ShowBoosterTutorial", &LobbyView::ShowBoosterTutorial);
}

void LobbyView::OnCreate() {
    BaseViewExt::OnCreate();
    instance = this;
    GetView().onShowFinish.Add(this, &LobbyView::OnShowFinished);
    GetView().onHideStart.Add(this, &LobbyView::OnHideStarted);
    if (uiPages) {
        uiPages->onPageWillChange.Add(this, &LobbyView::OnPageWillChange);
        uiPages->onPageChanged.Add(this, &LobbyView::OnPageChanged);
    }
}

void LobbyView::OnDestroy() {
    if (uiPages) {
        uiPages->onPageWillChange.Remove(this);
        uiPages->onPageChanged.Remove(this);
    }
    // A newer lobby may already have taken the place, and must not be cleared by the old one.
    if (instance.Get() == this) instance = nullptr;
}

void LobbyView::OnShow() {
    BaseViewExt::OnShow();
    // Back to the start before the view appears, so that ShowButtons has the full animation to
    // play when showing ends.
    if (animUI) animUI->Rewind();
    UpdateTexts();
}

void LobbyView::OnShowFinished() {
    // The exchange sets the flag and returns its old value, so a repeated finish event stops here.
    if (std::exchange(isShow, true)) return;
    if (uiPages && homeTab) uiPages->FocusTab(homeTab);
    // The home page's buttons grow in on every way here, not only when a tab change brings the page.
    ShowButtons();
    if (homeTabProgress) {
        // Passing 0.9 first gives the bar a new value even when it already stood at 1.
        homeTabProgress->SetProgress(0.9f);
        homeTabProgress->SetProgress(1);
    }
    // Kept: a later first show runs it again unless another was given.
    if (onShowDone) onShowDone();
}

void LobbyView::OnHideStarted() {
    if (animUI) animUI->PlayBackwards();
}

void LobbyView::OnHide() {
    BaseViewExt::OnHide();
    isShow = false;
}

void LobbyView::OnPageWillChange(const Ref<zelto::UITabItem>& tab) {
    // Before the change the current tab is still the old one, which is how leaving home is told
    // apart from moving between two other pages or choosing home again.
    if (uiPages && uiPages->CurrTabItem() == homeTab && tab != homeTab && animUI) animUI->PlayBackwards();
}

void LobbyView::OnPageChanged(const Ref<zelto::UITabItem>& tab) {
    if (tab == homeTab) ShowButtons();
    UpdateTexts();
}

void LobbyView::ShowButtons() {
    GameLog::Info("Show Buttons!");
    if (animUI) animUI->PlayForwards();
}

// Labels and types are paired by position, up to the shorter list: two labels get undo and
// shuffle, and a fourth would stay untouched. A booster that isn't found reads x0. Called on show
// and after each page change, since the amounts are not followed in between.
void LobbyView::UpdateTexts() {
    if (txtLevel) txtLevel->SetText(fmt::format("Level {}", WaterSortProperty::MainLevelUI()));
    const BoosterType types[] = {BoosterType::Undo, BoosterType::Shuffle, BoosterType::Tube};
    for (size_t i = 0; i < boosterAmounts.size() && i < std::size(types); ++i) {
        const Ref<Booster> booster = Booster::GetBooster(types[i]);
        if (boosterAmounts[i]) boosterAmounts[i]->SetText(fmt::format("x{}", booster ? booster->Amount() : 0));
    }
}

void LobbyView::PlayBtnClick() {
    WaterSortPhase::OnPlayButtonClick();
}

void LobbyView::BackBtnClick() {
    MainView::Show();
}

// Does nothing without a tutorial controller.
void LobbyView::ShowBoosterTutorial() {
    if (const Ref<TutorialController> controller = TutorialController::Ins())
        controller->StartTutorial(boosterTutorialId);
}

} // namespace CoreKavo
