/*
 * Runs the popup as a chain of events. OnShowDone starts LoadBoard, which wakes animController
 * after a short wait; its onReadyDone either hides the popup or reveals the title. The end of the
 * title's clip starts the climb, and the end of the climb brings up the continue button.
 */
#include "app/shell/leaderboard/LeaderboardRankUpPopup.h"

#include "engine/scene/SceneFields.h"

namespace {

// Lets the submission reach the service before the board is read.
constexpr float HeadStartSeconds = 0.25f;
// Counted from the controller's start, so the popup gives up 3.25 seconds after it has finished
// opening.
constexpr float TimeOutSeconds = 3;

} // namespace

REGISTER_CLASS(LeaderboardRankUpPopup);

Ref<LeaderboardRankUpPopup> LeaderboardRankUpPopup::Show() {
    return BasePopup::Show<LeaderboardRankUpPopup>("LeaderboardRankUp");
}

void LeaderboardRankUpPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("animController", animController);
    f.Required("titleAnim", titleAnim);
    f.Required("loadingPanel", loadingPanel);
    f.Required("titleImg", titleImg);
    f.Required("continueButton", continueButton);
}

void LeaderboardRankUpPopup::OnCreate() {
    BasePopup::OnCreate();
    animController->onReadyDone.Add(this, &LeaderboardRankUpPopup::OnReadyDone);
    animController->onEnded.Add(this, [this] { continueButton->SetActive(true); });
    titleAnim->onEndAnimAction.Add(this, [this] { animController->PlayRankUpAnimation(); });
}

void LeaderboardRankUpPopup::OnShow() {
    BasePopup::OnShow();
    readyLeaderboardDone = false;
    animController->SetActive(false);
    continueButton->SetActive(false);
    titleImg->SetActive(false);
    loadingPanel->SetActive(true);
}

void LeaderboardRankUpPopup::OnShowDone() {
    BasePopup::OnShowDone();
    StartRoutine(this, LoadBoard());
}

// Stops LoadBoard too, so its time-out can't act on a popup that has already closed.
void LeaderboardRankUpPopup::OnHide() {
    BasePopup::OnHide();
    StopRoutines(this);
}

Routine LeaderboardRankUpPopup::LoadBoard() {
    co_await Seconds(HeadStartSeconds);
    animController->SetActive(true);
    co_await Seconds(TimeOutSeconds);
    if (!readyLeaderboardDone) Hide();
}

// The flag is set before anything else, since LoadBoard hides the popup if it is still false at
// the time-out.
void LeaderboardRankUpPopup::OnReadyDone() {
    readyLeaderboardDone = true;
    if (!animController->HaveRankUp()) return Hide();
    loadingPanel->SetActive(false);
    titleImg->SetActive(true);
}
