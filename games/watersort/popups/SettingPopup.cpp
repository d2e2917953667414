/*
 * Shows the sound, music and vibration switches and the ways out of a level or of the mode. The
 * alpha of each "off" icon is the switch's state while the popup is open: SetSettingData paints it
 * from UserProperty, ToggleClick fades it, and WriteSwitches stores it when the fade ends.
 * `inGame` decides whether opening pauses the level, to be released in OnHide, and where the home
 * button leads. Timers that must outlive the popup are started on App.
 */
#include "games/watersort/popups/SettingPopup.h"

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
#include "framework/services/analytics/TrackingManager.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/popups/LevelPopups.h"
#include "games/watersort/screens/WaterSortPhase.h"
#include "games/watersort/sound/StreakAudioController.h"
#include "games/watersort/sound/WaterSortSound.h"
#include "games/watersort/tracking/TrackingHandler.h"
#include "games/watersort/waterstreak/WaterStreakSystem.h"
#include "platform/device/Browser.h"

namespace CoreKavo {

REGISTER_CLASS(SettingPopup);

namespace {

void Click(const char* name) {
    TrackingHandler::OnButtonClick(name);
}

// With no GlobalConfig at all the cheat counts as on, so the restart button shows.
bool CheatOn() {
    const zelto::GlobalConfig* config = zelto::GlobalConfig::Ins();
    return !config || config->CheatEnabled();
}

// Off means the icon is more than half opaque. A missing icon reads as on, which is why
// WriteSwitches checks that an icon exists before it stores anything for it.
bool IsOff(const Ref<Image>& off) {
    return off && off->GetColor().a > 0.5f;
}

void SetAlpha(const Ref<Image>& image, float alpha) {
    if (!image) return;
    Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

} // namespace

Ref<SettingPopup> SettingPopup::Show(bool inGame) {
    if (!instance) instance = BasePopup::Show<SettingPopup>("WS_SettingPopup", zelto::PopupShowMethod::NO_QUEUE);
    // Set on every call, so a popup that is already open takes the new value too.
    instance->inGame = inGame;
    return instance;
}

void SettingPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("soundButton", soundButton);
    f.Optional("soundOff", soundOff);
    f.Optional("musicButton", musicButton);
    f.Optional("musicOff", musicOff);
    f.Optional("vibrationButton", vibrationButton);
    f.Optional("vibrationOff", vibrationOff);
    f.Optional("backButton", backButton);
    f.Optional("homeButton", homeButton);
    f.Optional("restartButton", restartButton);
    f.Optional("playerIdText", playerIdText);
    f.Optional("copyIdButton", copyIdButton);
    f.Optional("privacyUrl", privacyUrl);
    f.Optional("supportUrl", supportUrl);
    f.Optional("animDuration", animDuration);
    f.Action("SoundButtonClick", &SettingPopup::SoundButtonClick);
    f.Action("MusicButtonClick", &SettingPopup::MusicButtonClick);
    f.Action("VibrationButtonClick", &SettingPopup::VibrationButtonClick);
    f.Action("BackButtonClick", &SettingPopup::BackButtonClick);
    f.Action("HomeButtonClick", &SettingPopup::HomeButtonClick);
    f.Action("RestartButtonClick", &SettingPopup::RestartButtonClick);
    f.Action("PrivacyButtonClick", &SettingPopup::PrivacyButtonClick);
    f.Action("SupportButton", &SettingPopup::SupportButton);
    f.Action("CopyPlayerIdButton", &SettingPopup::CopyPlayerIdButton);
}

void SettingPopup::OnCreate() {
    BasePopup::OnCreate();
    // What the layout leaves out is found by its name.
    const auto button = [this](Ref<Button>& field, const char* name) {
        // A field the layout has filled wins over the search by name.
        if (field) return;
        if (const Ref<Node> node = GetNode().FindDescendant(name)) field = node->Get<Button>();
    };
    button(soundButton, "UISoundToggle");
    button(musicButton, "UIMusicToggle");
    button(vibrationButton, "Button - Vibration");
    button(backButton, "Button - Back");
    const auto off = [](Ref<Image>& field, const Ref<Button>& owner) {
        if (field || !owner) return;
        if (const Ref<Node> node = owner->GetNode().FindDescendant("Disable")) field = node->Get<Image>();
    };
    // The icons are searched for inside their buttons, so this must come after the buttons have
    // been found. All three share the name "Disable", and only the owner tells them apart.
    off(soundOff, soundButton);
    off(musicOff, musicButton);
    off(vibrationOff, vibrationButton);
    if (soundButton) soundButton->onClick.Add(this, &SettingPopup::SoundButtonClick);
    if (musicButton) musicButton->onClick.Add(this, &SettingPopup::MusicButtonClick);
    if (vibrationButton) vibrationButton->onClick.Add(this, &SettingPopup::VibrationButtonClick);
    if (backButton) backButton->onClick.Add(this, &SettingPopup::BackButtonClick);
    if (copyIdButton) copyIdButton->onClick.Add(this, &SettingPopup::CopyPlayerIdButton);
}

void SettingPopup::OnShow() {
    BasePopup::OnShow();
    TrackingHandler::OnShowPopup("setting");
    if (!WaterSortPhase::IsCustomStreak()) StreakAudioController::PlayQuit();
    if (homeButton) homeButton->SetActive(true);
    // Set on every showing, so a change of the cheat switch is seen the next time the popup opens.
    if (restartButton) restartButton->SetActive(CheatOn());
    if (playerIdText) playerIdText->SetText(UserProperty::UserId());
    if (inGame) {
        if (WaterSortManager* manager = WaterSortManager::Ins()) manager->PauseGame(true);
    }
    SetSettingData();
}

void SettingPopup::SetSettingData() {
    for (const Ref<Image>& icon : {soundOff, musicOff, vibrationOff}) {
        // A fade still running would go on painting over the alpha set below.
        if (icon) Tween::Kill(icon->GetNode());
    }
    SetAlpha(soundOff, UserProperty::SfxOn() ? 0 : 1);
    SetAlpha(musicOff, UserProperty::MusicOn() ? 0 : 1);
    SetAlpha(vibrationOff, UserProperty::HapticOn() ? 0 : 1);
}

// Stores all three switches, whichever was clicked. One that is still fading is stored by the half
// it has reached, an icon at 0.3 on its way to 1 as on, and is stored again when its own fade
// ends. Sound and music go to the mixer when there is one and straight to UserProperty otherwise;
// vibration has no mixer part.
void SettingPopup::WriteSwitches() const {
    const Ref<MixerController> mixer = MixerController::Ins();
    if (soundOff) {
        if (mixer) {
            mixer->SetSfxVolume(!IsOff(soundOff));
        } else {
            UserProperty::SetSfxOn(!IsOff(soundOff));
        }
    }
    if (musicOff) {
        if (mixer) {
            mixer->SetMusicVolume(!IsOff(musicOff));
        } else {
            UserProperty::SetMusicOn(!IsOff(musicOff));
        }
    }
    if (vibrationOff) UserProperty::SetHapticOn(!IsOff(vibrationOff));
}

void SettingPopup::ToggleClick(const Ref<Button>& button, const Ref<Image>& off) {
    // The button is not interactable during its own fade, so a second click in that time is
    // ignored and can't turn the fade round halfway.
    if (!button || !off || !button->Interactable()) return;
    button->SetInteractable(false);
    // An icon at 1 is off and fades to 0, which is on; one at 0 fades to 1. The target is fixed at
    // the click.
    const float target = IsOff(off) ? 0 : 1;
    Tween::Fade(off, target, animDuration).Unscaled().OnComplete(this, [this, button, off, target] {
        // Puts the icon exactly on its target before WriteSwitches reads the state back from the
        // alpha.
        SetAlpha(off, target);
        WriteSwitches();
        button->SetInteractable(true);
    });
}

void SettingPopup::SoundButtonClick() {
    Click("sound");
    ToggleClick(soundButton, soundOff);
}

void SettingPopup::MusicButtonClick() {
    Click("music");
    ToggleClick(musicButton, musicOff);
}

void SettingPopup::VibrationButtonClick() {
    Click("vibration");
    ToggleClick(vibrationButton, vibrationOff);
}

void SettingPopup::BackButtonClick() {
    Hide();
}

void SettingPopup::RestartButtonClick() {
    // Asked again here, since the action is also registered by name and doesn't depend on the
    // button being visible.
    if (!CheatOn()) return;
    Click("restart");
    Hide();
    WaterSortPhase::LevelFailTryAgain();
}

void SettingPopup::PrivacyButtonClick() {
    Click("privacy");
    if (!privacyUrl.empty()) platform::Browser::Open(privacyUrl);
}

void SettingPopup::SupportButton() {
    Click("support");
    if (!supportUrl.empty()) platform::Browser::Open(supportUrl);
}

void SettingPopup::CopyPlayerIdButton() {
    Clipboard::SetText(UserProperty::UserId());
}

void SettingPopup::GoToDealHome(bool hidePopup) {
    if (hidePopup) Hide();
    // The timer belongs to App, so hiding this popup doesn't cancel it, and its half second
    // matches the delay given to the navigator.
    Tween::Delay(App, 0.5f, [] { WaterSortSound::StopMusic(); }).Unscaled();
    GameModeNavigator::GoHomeFrom(GameModeEnum::WaterSort, 0.5f);
}

// There are three ways out. In a level of the money ladder the quit question opens and this popup
// stays, so its pause holds. In a level of the custom streak the streak is reset and the lobby
// follows. Outside a level the mode itself is left, with the music stopped after the same 0.1 s
// the navigator is given.
void SettingPopup::HomeButtonClick() {
    Click("home");
    if (inGame && !WaterSortPhase::IsCustomStreak()) {
        QuitLevelPopup::Show();
        return;
    }
    Hide();
    if (inGame) {
        WaterStreakSystem::ResetStreak();
        WaterSortPhase::BackToLobby();
        return;
    }
    if (!WaterSortPhase::IsCustomStreak()) StreakAudioController::PlayQuitMusic();
    Tween::Delay(App, 0.1f, [] { WaterSortSound::StopBGMusic(); }).Unscaled();
    GameModeNavigator::GoHomeFrom(GameModeEnum::WaterSort, 0.1f);
}

void SettingPopup::OnHide() {
    if (instance.Get() == this) instance = nullptr;
    if (inGame) {
        // The counterpart of the pause in OnShow. The manager is looked up again, as the level may
        // have gone in the meantime.
        if (WaterSortManager* manager = WaterSortManager::Ins()) manager->PauseGame(false);
    }
    BasePopup::OnHide();
}

} // namespace CoreKavo
