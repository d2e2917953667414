#include "games/tilematch/popups/SettingPopup.h"

#include "app/features/tracking/MatchTracking.h"
#include "app/shell/modes/GameModeNavigator.h"
#include "app/shell/sound/MixerController.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "games/tilematch/shell/Home.h"
#include "games/tilematch/streak/StreakAudioController.h"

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
} // namespace

Ref<SettingPopupBase> ShowSetting(const ShellMode& mode, bool inGame, LevelPause level) {
    return SettingPopupBase::Show(mode, inGame, std::move(level));
}

Ref<SettingPopupBase> SettingPopupBase::Show(const ShellMode& mode, bool inGame, LevelPause level) {
    return ShowWithParamsAndMethod<SettingPopupBase>(mode.Popup("Setting"), zelto::PopupShowMethod::QUEUE, inGame,
                                                     std::move(level));
}

void SettingPopupBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("musicButton", musicButton);
    f.Optional("soundButton", soundButton);
    f.Optional("vibrationButton", vibrationButton);
    f.Action("MusicButtonClick", &SettingPopupBase::MusicButtonClick);
    f.Action("SoundButtonClick", &SettingPopupBase::SoundButtonClick);
    f.Action("VibrationButtonClick", &SettingPopupBase::VibrationButtonClick);
    f.Action("BackButtonClick", &SettingPopupBase::BackButtonClick);
    f.Action("HomeButtonClick", &SettingPopupBase::HomeButtonClick);
}

void SettingPopupBase::SetParams(bool inLevel, LevelPause paused) {
    inGame = inLevel;
    level = std::move(paused);
}

void SettingPopupBase::OnShow() {
    BasePopup::OnShow();
    leaving = false;
    if (mode.fork == streak::Fork::Triple) {
        Match3::GameTrackingManager::SendShowPopup("setting");
    } else {
        Ziriz2::Tracking::GameTrackingManager::SendShowPopup("setting");
    }
    streak::AudioOf(mode).PlayQuit();
    if (inGame) level.pause();
    SetSettingData();
}

void SettingPopupBase::SetSettingData() {
    if (musicButton) musicButton->SetIsOnWithoutNotify(zelto::UserData::MusicOn());
    if (soundButton) soundButton->SetIsOnWithoutNotify(zelto::UserData::SfxOn());
    if (vibrationButton) vibrationButton->SetIsOnWithoutNotify(zelto::UserData::HapticOn());
}

void SettingPopupBase::MusicButtonClick() {
    Report(mode, "music");
    const bool on = musicButton ? musicButton->IsOn() : !zelto::UserData::MusicOn();
    zelto::UserData::SetMusicOn(on);
    if (const auto mixer = MixerController::Ins()) mixer->SetMusicVolume(on);
}

void SettingPopupBase::SoundButtonClick() {
    Report(mode, "sound");
    const bool on = soundButton ? soundButton->IsOn() : !zelto::UserData::SfxOn();
    zelto::UserData::SetSfxOn(on);
    if (const auto mixer = MixerController::Ins()) mixer->SetSfxVolume(on);
}

void SettingPopupBase::VibrationButtonClick() {
    Report(mode, "vibration");
    zelto::UserData::SetHapticOn(vibrationButton ? vibrationButton->IsOn() : !zelto::UserData::HapticOn());
}

bool SettingPopupBase::Once() {
    return !std::exchange(leaving, true);
}

void SettingPopupBase::BackButtonClick() {
    if (!Once()) return;
    Hide();
    if (inGame) Tween::Delay(App, 0.1f, [resume = level.resume] { resume(); }).Unscaled();
}

void SettingPopupBase::HomeButtonClick() {
    Report(mode, "home");
    GoToHome();
}

void SettingPopupBase::GoToHome() {
    // In a level, home goes through the level's own quit confirmation, over this popup.
    if (inGame) return level.quit();
    if (!Once()) return;
    if (mode.fork == streak::Fork::Pair) streak::AudioOf(mode).PlayQuitMusic();
    Hide();
    const float delay = mode.fork == streak::Fork::Pair ? 0.1f : 0.5f;
    Tween::Delay(App, delay, [gameMode = mode.gameMode] {
        shell::Home::StopMusic();
        GameModeNavigator::GoHomeFrom(gameMode);
    }).Unscaled();
}

} // namespace tilematch::popups
