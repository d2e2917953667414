/*
 * Hides the spinner on whichever comes first, the OnScoresLoaded action or the end of the wait
 * that OnShow starts.
 */
#include "app/shell/leaderboard/LeaderboardDialog.h"

#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"

namespace {

// The list says nothing when its first page fails.
constexpr float PatienceSeconds = 4;

} // namespace

REGISTER_CLASS(LeaderboardDialog);

Ref<LeaderboardDialog> LeaderboardDialog::Show() {
    return BasePopup::Show<LeaderboardDialog>("Leaderboard");
}

void LeaderboardDialog::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("spinner", spinner);
    f.Required("unavailableText", unavailableText);
    f.Action("OnScoresLoaded", &LeaderboardDialog::OnScoresLoaded);
    f.Action("OnClose_Click", &BasePopup::Hide);
}

void LeaderboardDialog::OnShow() {
    BasePopup::OnShow();
    // Scores that came in time have set isLoaded, so the text stays hidden. Scores that come after
    // the wait still take the text away through OnScoresLoaded.
    Tween::Delay(this, PatienceSeconds, [this] {
        spinner->SetActive(false);
        unavailableText->SetActive(!isLoaded);
    });
}

void LeaderboardDialog::OnScoresLoaded() {
    isLoaded = true;
    spinner->SetActive(false);
    unavailableText->SetActive(false);
}
