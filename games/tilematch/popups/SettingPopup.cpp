/*
 * Runs the settings popup of both matching modes from one base class, with one live popup
 * remembered per mode. The three switches have no flags of their own: the alpha of each
 * crossing-out image is the state, filled from the saved settings on show, faded on a tap and read
 * back once the fade ends. In a level the popup calls the `LevelPause` callbacks, pausing on show,
 * resuming after back and handing home to the level's quit. The ways out that close the popup pass
 * through `Once`, so the first of several taps wins.
 */
#include "games/tilematch/popups/SettingPopup.h"

#include "app/features/tracking/MatchTracking.h"
#include "app/shell/modes/GameModeNavigator.h"
#include "app/shell/player/UserProperty.h"
#include "app/shell/sound/MixerController.h"
#include "engine/input/Clipboard.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/shell/Home.h"
#include "games/tilematch/streak/StreakAudioController.h"
#include "platform/device/Browser.h"

namespace Match3 {
REGISTER_CLASS(SettingPopup);
}
namespace Ziriz2 {
REGISTER_CLASS(SettingPopup);
}

namespace tilematch::popups {

namespace {

void Report(const ShellMode& mode, std::string_view button) {
    if (mode.fork == streak::Fork::Triple) return Match3::GameTrackingManager::SendButtonClick(button);
    Ziriz2::Tracking::GameTrackingManager::SendButtonClick(button);
}

// Returns the mode's slot by reference, so that `Show` can store a new popup in it and `OnDestroy`
// can clear it.
Ref<SettingPopupBase>& Live(const ShellMode& mode) {
    static Ref<SettingPopupBase> triple, pair;
    return mode.fork == streak::Fork::Triple ? triple : pair;
}

// Alpha 0 means the crossing-out is invisible and the switch is on. A missing image reads as on
// too, and one part way through its fade reads as off.
bool IsOn(const Ref<Image>& off) {
    return !off || off->GetColor().a == 0;
}

void SetOff(const Ref<Image>& off, bool on) {
    if (off) off->SetColor(off->GetColor().WithAlpha(on ? 0 : 1));
}

} // namespace

Ref<SettingPopupBase> ShowSetting(const ShellMode& mode, bool inGame, LevelPause level) {
    return SettingPopupBase::Show(mode, inGame, std::move(level));
}

Ref<SettingPopupBase> SettingPopupBase::Ins(const ShellMode& mode) {
    return Live(mode);
}

// A popup that is still showing gets the new parameters and is returned as it is. Otherwise the
// slot is overwritten, even if the old popup is still hiding, which `OnDestroy` has to allow for.
Ref<SettingPopupBase> SettingPopupBase::Show(const ShellMode& mode, bool inGame, LevelPause level) {
    Ref<SettingPopupBase>& live = Live(mode);
    // One on its way out counts as gone, or the request would show nothing.
    if (live && !live->GetPopup().IsHiding()) {
        live->SetParams(inGame, std::move(level));
        return live;
    }
    live = ShowWithParamsAndMethod<SettingPopupBase>(mode.Popup("Setting"), zelto::PopupShowMethod::QUEUE, inGame,
                                                     std::move(level));
    return live;
}

void SettingPopupBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("soundButton", soundButton);
    f.Optional("musicButton", musicButton);
    f.Optional("vibrationButton", vibrationButton);
    f.Optional("soundOff", soundOff);
    f.Optional("musicOff", musicOff);
    f.Optional("vibrationOff", vibrationOff);
    f.Optional("backButton", backButton);
    f.Optional("homeButton", homeButton);
    f.Optional("profileButton", profileButton);
    f.Optional("restorePurchaseButton", restorePurchaseButton);
    f.Optional("restartButton", restartButton);
    f.Optional("privacyButton", privacyButton);
    f.Optional("copyIdButton", copyIdButton);
    f.Optional("playerIdText", playerIdText);
    f.Optional("dealHomeButton", dealHomeButton);
    f.Optional("privacyUrl", privacyUrl);
    f.Optional("supportUrl", supportUrl);
    f.Optional("animDuration", animDuration);
    f.Action("BackButtonClick", &SettingPopupBase::BackButtonClick);
    f.Action("SupportButton", &SettingPopupBase::SupportButton);
}

void SettingPopupBase::SetParams(bool inLevel, LevelPause paused) {
    inGame = inLevel;
    level = std::move(paused);
}

// Buttons the scene leaves out are skipped. The restart button gets its handler only with cheats
// enabled, and `SupportButton` isn't wired here but offered to the scene as an action in
// `Describe`.
void SettingPopupBase::OnStart() {
    const auto wire = [this](const Ref<Button>& button, void (SettingPopupBase::*handler)()) {
        if (button) button->onClick.Add(this, [this, handler] { (this->*handler)(); });
    };
    wire(soundButton, &SettingPopupBase::SoundButtonClick);
    wire(vibrationButton, &SettingPopupBase::VibrationButtonClick);
    wire(musicButton, &SettingPopupBase::MusicButtonClick);
    wire(privacyButton, &SettingPopupBase::PravicyButton);
    wire(copyIdButton, &SettingPopupBase::CopyPlayerIdButton);
    wire(homeButton, &SettingPopupBase::HomeButtonClick);
    wire(backButton, &SettingPopupBase::BackButtonClick);
    if (zelto::GlobalConfig::Ins()->CheatEnabled()) wire(restartButton, &SettingPopupBase::RestartButtonClick);
    ShowRestorePurchase();
}

// `leaving` is cleared so that a popup shown again accepts a way out. With `inGame` set,
// `level.pause` is called without a check, so a caller passing true has to fill in `LevelPause`;
// the empty default of `ShowSetting` suits a popup outside a level.
void SettingPopupBase::OnShow() {
    BasePopup::OnShow();
    leaving = false;
    if (mode.fork == streak::Fork::Triple) {
        Match3::GameTrackingManager::SendShowPopup("setting");
    } else {
        Ziriz2::Tracking::GameTrackingManager::SendShowPopup("setting");
    }
    streak::AudioOf(mode).PlayQuit();
    if (profileButton) profileButton->GetNode().SetActive(false);
    if (homeButton) homeButton->GetNode().SetActive(true);
    if (restartButton) restartButton->GetNode().SetActive(false);
    if (inGame) level.pause();
    SetSettingData();
}

// The slot may already hold a newer popup, opened while this one was hiding; clearing it without
// the comparison would lose track of that one.
void SettingPopupBase::OnDestroy() {
    Ref<SettingPopupBase>& live = Live(mode);
    if (live.Get() == this) live = nullptr;
}

void SettingPopupBase::ShowRestorePurchase() {
    if (restorePurchaseButton) restorePurchaseButton->GetNode().SetActive(false);
}

void SettingPopupBase::SetSettingData() {
    SetOff(soundOff, zelto::UserData::SfxOn());
    SetOff(musicOff, zelto::UserData::MusicOn());
    SetOff(vibrationOff, zelto::UserData::HapticOn());
}

void SettingPopupBase::SoundButtonClick() {
    Report(mode, "sound");
    ToggleClick(soundButton, soundOff, animDuration);
}

void SettingPopupBase::MusicButtonClick() {
    Report(mode, "music");
    ToggleClick(musicButton, musicOff, animDuration);
}

void SettingPopupBase::VibrationButtonClick() {
    Report(mode, "vibration");
    ToggleClick(vibrationButton, vibrationOff, animDuration);
}

// With sound on, the image has alpha 0, so it fades to 1; at the end `IsOn` gives false and the
// sound is switched off. The button is locked meanwhile because a tap during the fade would find
// an alpha other than 0 and always choose 0 as its target. Unscaled time keeps the fade
// independent of the game's time scale.
void SettingPopupBase::ToggleClick(const Ref<Button>& button, const Ref<Image>& off, float duration) {
    if (!off) return;
    if (button) button->SetInteractable(false);
    Tween::Fade(off, off->GetColor().a != 0 ? 0 : 1, duration).Unscaled().OnComplete(this, [this, button] {
        SetSound();
        SetVibrate();
        if (button) button->SetInteractable(true);
    });
}

// Runs after any switch's fade and writes both volumes, not just the tapped one. If the other
// image is still fading, it is written as off for the moment and written again when its own fade
// completes.
void SettingPopupBase::SetSound() {
    if (const auto mixer = MixerController::Ins()) {
        mixer->SetSfxVolume(IsOn(soundOff));
        mixer->SetMusicVolume(IsOn(musicOff));
    }
}

void SettingPopupBase::SetVibrate() {
    zelto::UserData::SetHapticOn(IsOn(vibrationOff));
}

// True for the first call after a show and false afterwards, until `OnShow` clears the flag.
bool SettingPopupBase::Once() {
    return !std::exchange(leaving, true);
}

void SettingPopupBase::BackButtonClick() {
    if (!Once()) return;
    Hide();
    // The delay belongs to `App` and carries its own copy of `resume`, so it doesn't rely on this
    // popup, which is already hiding by then.
    if (inGame) Tween::Delay(App, 0.1f, [resume = level.resume] { resume(); }).Unscaled();
}

void SettingPopupBase::HomeButtonClick() {
    Report(mode, "home");
    GoToHome();
}

// The level's quit is asked before `Once`, so `leaving` stays false and the back button still
// works if the player decides to stay. Outside a level the popup closes for good, and one delay,
// 0.1 s for the pair mode and 0.5 s for the triple, serves both the stop of the home music and the
// navigator.
void SettingPopupBase::GoToHome() {
    // In a level, home goes through the level's own quit confirmation, over this popup.
    if (inGame) return level.quit();
    if (!Once()) return;
    if (mode.fork == streak::Fork::Pair) streak::AudioOf(mode).PlayQuitMusic();
    Hide();
    const float delay = mode.fork == streak::Fork::Pair ? 0.1f : 0.5f;
    Tween::Delay(App, delay, [] { shell::Home::StopMusic(); }).Unscaled();
    GameModeNavigator::GoHomeFrom(mode.gameMode, delay);
}

void SettingPopupBase::RestartButtonClick() {
    Report(mode, "restart");
    if (!Once()) return;
    Hide();
    // The entry shows the mode's loading screen for its 5 s first.
    if (mode.fork == streak::Fork::Triple) {
        Match3::GameBroker::EnterLevel(true, false);
    } else {
        Ziriz2::GameBroker::EnterLevel(true, true);
    }
}

// With no address set, a tap is still reported but opens nothing; `PravicyButton` works alike.
void SettingPopupBase::SupportButton() {
    Report(mode, "support");
    if (!supportUrl.empty()) platform::Browser::Open(supportUrl);
}

void SettingPopupBase::PravicyButton() {
    Report(mode, "privacy");
    if (!privacyUrl.empty()) platform::Browser::Open(privacyUrl);
}

void SettingPopupBase::CopyPlayerIdButton() {
    Clipboard::SetText(UserProperty::UserId());
}

} // namespace tilematch::popups
