/*
 * Runs a ladder by hand, without a game: the scene's buttons change StreakGameSession or open the
 * streak popups, whose callbacks climb or settle the run. OpenTier starts a run and comes first,
 * as the other buttons need one. The paths end in Report, which shows the outcome and refreshes
 * the controls and status from the session. Money is only named in the text, not paid out.
 */
#include "app/features/streak/StreakWorkbench.h"

#include "app/features/streak/StreakContinuePopup.h"
#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakPopup.h"
#include "app/features/streak/StreakSavePopup.h"
#include "app/shell/common/MoneyText.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

namespace Feature::Streak {

using Session = StreakGameSession;

namespace {

int MoneyAtStake() {
    // There must be a rung at stake, as the index is not checked here.
    return Session::Prizes()[static_cast<size_t>(Session::currentStreak)].money;
}

} // namespace

REGISTER_CLASS(StreakWorkbench);

void StreakWorkbench::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("statusInfo", statusInfo);
    f.Required("report", report);
    f.Required("runControls", runControls);
    f.Action("OpenTier", &StreakWorkbench::OpenTier);
    f.Action("Win", &StreakWorkbench::Win);
    f.Action("Lose", &StreakWorkbench::Lose);
    f.Action("SkipToTop", &StreakWorkbench::SkipToTop);
    f.Action("AskToContinue", &StreakWorkbench::AskToContinue);
}

void StreakWorkbench::OpenTier(int tier) {
    Session::StartMode(tier);
    StreakPopup::Show(Reporting("Run started"));
}

void StreakWorkbench::Win() {
    StreakPopup::ShowCompleteStreak(nullptr, {this, &StreakWorkbench::Climb});
}

void StreakWorkbench::Lose() {
    // Giving up does not settle at once: it opens the fail popup, whose callback does.
    const auto giveUp = [this] { StreakPopup::ShowFailStreak({this, &StreakWorkbench::SettleThreshold}, nullptr); };
    StreakSavePopup::Show(Reporting("Saved"), Reporting("Saved by an ad"), {this, giveUp});
}

void StreakWorkbench::SkipToTop() {
    // From here the next win settles the run instead of climbing.
    Session::currentStreak = Session::GetMaxStep();
    Report("On the top rung");
}

void StreakWorkbench::AskToContinue() {
    StreakContinuePopup::ShowNamed("StreakContinue", Reporting("Going on"), {this, &StreakWorkbench::SettleThreshold});
}

void StreakWorkbench::Climb() {
    if (Session::currentStreak == Session::GetMaxStep()) {
        // The top rung has none above it, so a win there pays. The money is read before Settle
        // resets the run.
        Settle(MoneyAtStake());
        return;
    }
    Session::OnWinLevel(MoneyAtStake());
    Report(fmt::format("Rungs climbed: {}", Session::currentStreak));
}

void StreakWorkbench::SettleThreshold() {
    const StreakPrizeData* threshold = Session::GetCurrentThreshold();
    // No threshold means a payout of 0. The amount is taken before the reset, which may change the
    // session behind the pointer.
    Settle(threshold ? threshold->money : 0);
    Popups::HideAll();
}

void StreakWorkbench::Settle(int money) {
    // Reset comes before Report, which reads the session to set the controls and the status.
    Session::ResetAll();
    Report("Paid " + MoneyText(money));
}

void StreakWorkbench::Report(std::string_view text) {
    report->SetText(text);
    runControls->SetActive(Session::selectedMode != Session::NoChallenge);
    statusInfo->UpdateUI();
}

Callback<> StreakWorkbench::Reporting(std::string_view text) {
    // The text is copied, since the callback may run long after the view's characters are gone.
    return {this, [this, text = std::string(text)] { Report(text); }};
}

} // namespace Feature::Streak
