/*
 * Shows three switches whose state lives in the opacity of their marks, and offers the ways out of
 * a level. The marks are set from the saved settings at the start; a click fades one, and the end
 * of the fade reads all three back into the settings. Whether a give-up callback was passed
 * decides if the popup counts as being in a level. Replay, home and the menu exit share one latch,
 * so a second click on them does nothing once one is taken.
 */
#include "games/colourchain/screens/SettingPopup_ZMR.h"

#include "app/shell/player/TrackingHandler.h"
#include "app/shell/player/UserProperty.h"
#include "app/shell/sound/MixerController.h"
#include "app/shell/tracking/PlayTimeTracking.h"
#include "engine/input/Clipboard.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/GameEventBus.h"
#include "engine/views/Popups.h"
#include "framework/ads/Ads.h"
#include "games/colourchain/level/SaveData.h"
#include "games/colourchain/play/ChallengeHooks.h"
#include "games/colourchain/play/GameController.h"
#include "games/colourchain/sound/SoundManager.h"
#include "games/colourchain/streak/StreakSavePopup.h"
#include "games/colourchain/ui/IngameView.h"
#include "platform/device/Browser.h"
#include "platform/storage/Settings.h"

namespace ZMR {

REGISTER_CLASS(SettingPopup_ZMR);

namespace {

// A level given up from the settings: its end, reported as a quit.
void ReportQuit() {
    // The counts are read from the live controller, so this has to run before the level is reset
    // or ended. Without a controller nothing is reported.
    GameController* game = GameController::Ins();
    if (!game) return;
    LevelEndReport report;
    report.attempt = Hooks().GetMilestoneEntryCount();
    if (const Ref<Ziriz2::PlayTimeTracking>& timer = game->PlayTimer()) {
        // The count is closed before it is read. The cast drops the fraction: 12.9 seconds are
        // reported as 12.
        timer->EndCount();
        report.playSeconds = static_cast<int>(timer->PlayTime());
    }
    TrackingHandler::SendLevelEnd();
    report.boosterUse = game->BoosterUse();
    report.actionCount = game->ActionCount();
    report.continueNum = game->ContinueNum();
    report.reason = "quit";
    report.won = false;
    Hooks().SendEndMilestone(report);
}

} // namespace

Ref<SettingPopup_ZMR> SettingPopup_ZMR::Show(std::function<void()> onGiveUp) {
    // The callback of this second call is dropped; the live popup keeps the one it was opened
    // with.
    if (instance) return instance;
    instance = BasePopup::Show<SettingPopup_ZMR>(Name);
    // OnStart looks at giveUp to decide which buttons to hide, so it has to be in place before
    // that runs.
    instance->giveUp = std::move(onGiveUp);
    return instance;
}

void SettingPopup_ZMR::OnDestroy() {
    // Compared with this, so that a popup destroyed late can't clear the entry of a newer one.
    if (instance.Get() == this) instance = {};
}

void SettingPopup_ZMR::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Required("soundButton", soundButton);
    f.Required("musicButton", musicButton);
    f.Required("vibrationButton", vibrationButton);
    f.Required("soundOff", soundOff);
    f.Required("musicOff", musicOff);
    f.Required("vibrationOff", vibrationOff);
    f.Optional("animDuration", animDuration);
    f.Optional("replayButton", replayButton);
    f.Optional("homeButton", homeButton);
    f.Optional("menuButton", menuButton);
    f.Action("OnReplayButtonClick", &SettingPopup_ZMR::OnReplayButtonClick);
    f.Action("SoundButtonClick", &SettingPopup_ZMR::SoundButtonClick);
    f.Action("MusicButtonClick", &SettingPopup_ZMR::MusicButtonClick);
    f.Action("VibrationButtonClick", &SettingPopup_ZMR::VibrationButtonClick);
    f.Action("BackButtonClick", &SettingPopup_ZMR::BackButtonClick);
    f.Action("HomeButtonClick", &SettingPopup_ZMR::HomeButtonClick);
    f.Action("PravicyButton", &SettingPopup_ZMR::PravicyButton);
    f.Action("SupportButton", &SettingPopup_ZMR::SupportButton);
    f.Action("CopyPlayerIdButton", &SettingPopup_ZMR::CopyPlayerIdButton);
    f.Action("GoToHome", &SettingPopup_ZMR::GoToHome);
}

void SettingPopup_ZMR::OnStart() {
    // Writes exactly 0 or 1, since the toggles later test the alpha against 0.
    const auto mark = [](const Ref<Image>& off, bool on) {
        Color color = off->GetColor();
        color.a = on ? 0 : 1;
        off->SetColor(color);
    };
    mark(soundOff, UserProperty::SfxOn());
    mark(musicOff, UserProperty::MusicOn());
    mark(vibrationOff, UserProperty::HapticOn());
    // Outside a level there is nothing to replay or leave: the menu has its own home.
    if (!giveUp) {
        for (const Ref<Node>& button : {replayButton, homeButton, menuButton}) {
            if (button) button->SetActive(false);
        }
    }
}

void SettingPopup_ZMR::OnReplayButtonClick() {
    // The giveUp test comes first, so a click outside a level returns without setting the latch.
    if (!giveUp || std::exchange(answered, true)) return;
    Hide();
    GameController* game = GameController::Ins();
    if (!game) return;
    // The old level is reset, ended and stripped of its wave rewards before the next one is
    // prepared. With no save at hand the level is 1.
    game->ResetGame();
    game->HandleEndLevel();
    game->ClearWaveRewards();
    const ZMR_UserSaveData* save = ZMR_UserSaveData::Ins().Get();
    game->PrepareGame(save ? save->Level : 1);
}

void SettingPopup_ZMR::SoundButtonClick() {
    ToggleClick(soundButton, soundOff);
}

void SettingPopup_ZMR::MusicButtonClick() {
    ToggleClick(musicButton, musicOff);
}

void SettingPopup_ZMR::VibrationButtonClick() {
    ToggleClick(vibrationButton, vibrationOff);
}

void SettingPopup_ZMR::ToggleClick(const Ref<Button>& button, const Ref<Image>& off) {
    // The button is locked for the length of the fade. A click halfway would find an alpha such as
    // 0.5, take it for off and fade to 0 whichever way the mark was going.
    if (button) button->SetInteractable(false);
    Tween::Fade(off, off->GetColor().a != 0 ? 0 : 1, animDuration).Unscaled().OnComplete(this, [this, button] {
        ApplySwitches();
        if (button) button->SetInteractable(true);
    });
}

void SettingPopup_ZMR::ApplySwitches() {
    // All three marks are read, not just the one clicked. A mark still in its own fade is above 0
    // and counts as off until that fade ends and applies the switches again.
    const bool sfx = soundOff->GetColor().a == 0;
    const bool music = musicOff->GetColor().a == 0;
    if (const Ref<MixerController> mixer = MixerController::Ins()) {
        // The setting goes in before the music calls below, because SoundManager starts no music
        // while UserProperty says it is off. A start while that music already plays does nothing,
        // so toggling the effects doesn't restart it.
        mixer->SetSfxVolume(sfx);
        mixer->SetMusicVolume(music);
    } else {
        UserProperty::SetSfxOn(sfx);
        UserProperty::SetMusicOn(music);
    }
    // Music switched back on starts again: the level's in a level, the menu's on the menu.
    if (!music) {
        SoundManager::StopBGMusicIngame();
        SoundManager::StopBGMusicHome();
    } else if (giveUp) {
        SoundManager::PlayInGameMusic();
    } else {
        SoundManager::PlayBGMusicHome();
    }
    UserProperty::SetHapticOn(vibrationOff->GetColor().a == 0);
    UserProperty::Save();
}

void SettingPopup_ZMR::BackButtonClick() {
    Hide();
}

void SettingPopup_ZMR::HomeButtonClick() {
    if (!giveUp || std::exchange(answered, true)) return;
    SoundManager::PlaySure();
    // The save popup asks over the settings: its continue leaves them as they stand; its give-up reports the level
    // quit and ends it (before the ladder's lose flow, so that a retry prepares the level afresh). The rung stays in
    // its slot: at the first step the lose popup's retry plays the same rung again, and every way home takes it.
    const Ref<SettingPopup_ZMR> self(this);
    StreakSavePopup::Show(
        [self] {
            // Continuing reopens the latch, or the exits would stay dead for as long as this popup
            // lives. The Ref is tested because the popup may be gone by then.
            if (self) self->answered = false;
        },
        [giveUp = giveUp] {
            ReportQuit();
            Popups::HideAll();
            if (IngameView* view = IngameView::Ins()) view->ResetParts();
            giveUp();
        });
}

void SettingPopup_ZMR::GoToHome() {
    // Unlike home, this way asks nothing through the save popup, sends no quit report and doesn't
    // call giveUp.
    if (!giveUp || std::exchange(answered, true)) return;
    Hide();
    if (GameController* game = GameController::Ins()) {
        game->ResetGame();
        game->HandleEndLevel();
        game->ClearWaveRewards();
    }
    zelto::ads::Ads::ShowInterstitial("quit_level", {}, "zanto_rik_quit_level");
    GameEventBus::Send("BackToMain");
    if (IngameView* view = IngameView::Ins()) view->ResetAnimators();
}

void SettingPopup_ZMR::CopyPlayerIdButton() {
    Clipboard::SetText(UserProperty::UserId());
}

void SettingPopup_ZMR::PravicyButton() {
    platform::Browser::Open(platform::Settings::Text("colourchain.privacyUrl", "https://tarnowvale.example/privacy"));
}

void SettingPopup_ZMR::SupportButton() {
    platform::Browser::Open(platform::Settings::Text("colourchain.supportUrl", "https://tarnowvale.example/support"));
}

} // namespace ZMR
