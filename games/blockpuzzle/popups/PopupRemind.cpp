/*
 * Runs the stop dialog and the settings popup, two separate classes that both take their callbacks
 * through Show. The stop dialog fills itself from StreakProperty as it shows, and its continue and
 * stop buttons share one answer, so the first tap decides. The settings popup treats the flags in
 * UserProperty as the truth: a toggle flips the flag, redraws the switch, saves, and for music and
 * sound then tells SoundManager.
 */
#include "games/blockpuzzle/popups/PopupRemind.h"

#include "app/shell/player/UserProperty.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Toggle.h"
#include "games/blockpuzzle/audio/ButtonSound.h"
#include "games/blockpuzzle/board/Consts.h"
#include "games/blockpuzzle/board/CoroutineExt.h"
#include "games/blockpuzzle/board/SoundManager.h"
#include "games/blockpuzzle/data/Utility.h"
#include "games/blockpuzzle/ladder/MilestoneReward.h"
#include "games/blockpuzzle/ladder/StreakProperty.h"
#include "games/blockpuzzle/popups/PopupExtras.h"

namespace tevrinquass {

REGISTER_CLASS(PopupRemind);
REGISTER_CLASS(PopupSetting);

Ref<PopupRemind> PopupRemind::Show(Action onContinue, Action onStop) {
    const Ref<PopupRemind> popup = BasePopup::Show<PopupRemind>(PopupConsts::POPUPREMIND);
    // Stored after the popup has been created, so code that runs during that creation cannot count
    // on them. The buttons check for an empty callback before calling it.
    popup->continueAction = std::move(onContinue);
    popup->stopAction = std::move(onStop);
    return popup;
}

void PopupRemind::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("currMilestoneText", currMilestoneText);
    f.Required("milestoneCompleted", milestoneCompleted);
    f.Optional("milestoneCompletedInConfirm", milestoneCompletedInConfirm);
    f.Optional("confirmContainer", confirmContainer);
    f.Optional("canvasGroup", canvasGroup);
    f.Optional("nativeAds", nativeAds);
    f.Action("OnClickContinue", &PopupRemind::OnClickContinue);
    f.Action("OnClickStopReal", &PopupRemind::OnClickStopReal);
    f.Action("OnClickBackToContinue", &PopupRemind::OnClickBackToContinue);
}

void PopupRemind::OnStart() {
    if (confirmContainer) confirmContainer->SetActive(false);
}

void PopupRemind::OnShowDone() {
    BasePopup::OnShowDone();
    if (nativeAds) nativeAds->SetActive(true);
}

// Shows the panel without using up the answer, so the player can still go back or continue. With
// no canvas group the panel simply appears.
void PopupRemind::OnClickStop() {
    if (confirmContainer) confirmContainer->SetActive(true);
    if (nativeAds) nativeAds->SetActive(false);
    if (!canvasGroup) return;
    // Set to 0 first, so that the fade starts from invisible whatever an earlier one left behind.
    canvasGroup->SetAlpha(0);
    Tween::Fade(canvasGroup, 1, 0.2f);
}

void PopupRemind::OnClickBackToContinue() {
    // Shared by both ways out: run at once without a canvas group, otherwise when the fade ends.
    // Switching the panel off any earlier would cut the fade short.
    const auto done = [this] {
        if (confirmContainer) confirmContainer->SetActive(false);
        if (nativeAds) nativeAds->SetActive(true);
    };
    if (!canvasGroup) return done();
    canvasGroup->SetAlpha(1);
    Tween::Fade(canvasGroup, 0, 0.2f).OnComplete(this, done);
}

void PopupRemind::OnShow() {
    BasePopup::OnShow();
    // With no rung being played, the amount and the completed row are left untouched.
    const MilestoneData* current = StreakProperty::GetCurrentMilestonData();
    if (!current) {
        Log::Info("Bug Bug Bug!!!!");
        return;
    }
    currMilestoneText->SetText("$" + Utility::FormatNumberWithoutPostFix(current->Money, ','));
    // The checkpoint below the current rung is what stopping pays. Null means none has been
    // reached, and then the row in the dialog, and the one in the confirmation panel if there is
    // one, are set to show none.
    if (const MilestoneData* paid = StreakProperty::GetCurrentCheckPointBelow(true)) {
        milestoneCompleted->SetMilestone(paid);
        milestoneCompleted->ResetAll();
        milestoneCompleted->SetEnableProgressImmediate(true);
    } else {
        milestoneCompleted->SetNone();
        if (milestoneCompletedInConfirm) milestoneCompletedInConfirm->SetNone();
    }
}

void PopupRemind::OnClickContinue() {
    // Answer is true for one call only, so a double tap, or a tap on each button, runs a single
    // callback.
    if (!Answer()) return;
    if (continueAction) continueAction();
    Hide();
}

void PopupRemind::OnClickStopReal() {
    if (!Answer()) return;
    if (stopAction) stopAction();
    // One frame later, so that the stop can open what follows first.
    CoroutineExt::WaitOneFrame(*this, [this] { Hide(); });
}

Ref<PopupSetting> PopupSetting::Show(Action home) {
    const Ref<PopupSetting> popup = BasePopup::Show<PopupSetting>(PopupConsts::POPUPSETTING);
    // Like the stop dialog's callbacks, this is set once the popup exists; an empty one leaves the
    // home button just closing the popup.
    popup->homeAction = std::move(home);
    return popup;
}

void PopupSetting::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("musicBtn2", musicBtn2);
    f.Required("soundBtn2", soundBtn2);
    f.Required("vibrationBtn2", vibrationBtn2);
    f.Optional("nativeAds2", nativeAds2);
    f.Action("OnClickHome", &PopupSetting::OnClickHome);
    f.Action("OnClickMore", &PopupSetting::OnClickMore);
    f.Action("ToggleMusic", &PopupSetting::ToggleMusic);
    f.Action("ToggleSound", &PopupSetting::ToggleSound);
    f.Action("ToggleVibration", &PopupSetting::ToggleVibration);
}

namespace {

// The switch and its mute mark show the player's flag.
void ShowSwitch(const Ref<Toggle>& toggle, bool on) {
    // Set without notifying, because a notification could call the toggle handler again and flip
    // the flag straight back.
    toggle->SetIsOnWithoutNotify(on);
    if (const Ref<ButtonSound> look = toggle->GetNode().Get<ButtonSound>()) look->SetState(on);
}

} // namespace

// Brings the three switches in line with the stored flags before the player can flip one.
void PopupSetting::OnStart() {
    ShowSwitch(musicBtn2, UserProperty::MusicOn());
    ShowSwitch(soundBtn2, UserProperty::SfxOn());
    ShowSwitch(vibrationBtn2, UserProperty::HapticOn());
    isClickedHome = false;
}

// Once the popup stands where it stays: the ad is laid over the place its slot has as it shows.
void PopupSetting::OnShowDone() {
    BasePopup::OnShowDone();
    if (nativeAds2) nativeAds2->SetActive(true);
}

void PopupSetting::OnHide() {
    BasePopup::OnHide();
    if (nativeAds2) nativeAds2->SetActive(false);
}

void PopupSetting::ToggleMusic(bool) {
    // Worked out from the stored flag and not from the argument: if music is stored as on, the tap
    // stores off, even if the switch was drawn wrongly.
    const bool on = !UserProperty::MusicOn();
    UserProperty::SetMusicOn(on);
    ShowSwitch(musicBtn2, on);
    UserProperty::Save();
    // The flag alone does not reach the sound system here, so the new state is passed on as well.
    SoundManager::SetMusicEnabled(on);
}

void PopupSetting::ToggleSound(bool) {
    const bool on = !UserProperty::SfxOn();
    UserProperty::SetSfxOn(on);
    ShowSwitch(soundBtn2, on);
    UserProperty::Save();
    SoundManager::SetSfxEnabled(on);
}

// Has no manager to inform, unlike music and sound; storing the flag is all that happens here.
void PopupSetting::ToggleVibration(bool) {
    const bool on = !UserProperty::HapticOn();
    UserProperty::SetHapticOn(on);
    ShowSwitch(vibrationBtn2, on);
    UserProperty::Save();
}

void PopupSetting::OnClickMore() {
    // Over the settings, which stay under it: queued behind them, it opened only once they had gone, one for each
    // tap, in front of whatever their home led to.
    if (!World::FindAll<PopupMoreSettings>().empty()) return;
    // Calls the base Show directly because PopupMoreSettings::Show passes no show method, and this
    // popup must not queue.
    zelto::BasePopup::Show<PopupMoreSettings>(PopupConsts::POPUPMORESETTINGS, zelto::PopupShowMethod::NO_QUEUE);
}

void PopupSetting::OnClickHome() {
    // The flag is set before homeAction runs, so HomeChosen is already true for anything the
    // action or the hiding leads to. Later taps return here.
    if (std::exchange(isClickedHome, true)) return;
    if (homeAction) homeAction();
    Hide();
}

} // namespace tevrinquass
