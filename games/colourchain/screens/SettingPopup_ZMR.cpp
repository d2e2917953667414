#include "games/colourchain/screens/SettingPopup_ZMR.h"

#include "app/shell/modes/GameModeNavigator.h"
#include "app/shell/player/UserProperty.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Toggle.h"
#include "games/colourchain/level/SaveData.h"
#include "games/colourchain/play/GameController.h"
#include "games/colourchain/sound/SoundManager.h"
#include "games/colourchain/streak/StreakSavePopup.h"
#include "games/colourchain/ui/IngameView.h"
#include "platform/device/Browser.h"
#include "platform/storage/Settings.h"

namespace ZMR {

REGISTER_CLASS(SettingPopup_ZMR);

Ref<SettingPopup_ZMR> SettingPopup_ZMR::Show(std::function<void()> onGiveUp) {
    const Ref<SettingPopup_ZMR> popup = BasePopup::Show<SettingPopup_ZMR>(Name);
    popup->giveUp = std::move(onGiveUp);
    return popup;
}

void SettingPopup_ZMR::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("soundButton", soundButton);
    f.Required("musicButton", musicButton);
    f.Required("vibrationButton", vibrationButton);
    f.Optional("replayButton", replayButton);
    f.Optional("homeButton", homeButton);
    f.Action("OnReplayButtonClick", &SettingPopup_ZMR::OnReplayButtonClick);
    f.Action("SoundButtonClick", &SettingPopup_ZMR::SoundButtonClick);
    f.Action("MusicButtonClick", &SettingPopup_ZMR::MusicButtonClick);
    f.Action("VibrationButtonClick", &SettingPopup_ZMR::VibrationButtonClick);
    f.Action("BackButtonClick", &SettingPopup_ZMR::BackButtonClick);
    f.Action("HomeButtonClick", &SettingPopup_ZMR::HomeButtonClick);
    f.Action("PravicyButton", &SettingPopup_ZMR::PravicyButton);
    f.Action("SupportButton", &SettingPopup_ZMR::SupportButton);
}

void SettingPopup_ZMR::OnStart() {
    soundButton->SetIsOnWithoutNotify(UserProperty::SfxOn());
    musicButton->SetIsOnWithoutNotify(UserProperty::MusicOn());
    vibrationButton->SetIsOnWithoutNotify(UserProperty::HapticOn());
    // Outside a level there is nothing to replay, and home stands alone in the middle.
    if (!giveUp && replayButton) {
        replayButton->SetActive(false);
        if (homeButton) homeButton->SetAnchoredPosition(Vec2(0, homeButton->AnchoredPosition().y));
    }
}

void SettingPopup_ZMR::OnReplayButtonClick() {
    if (!giveUp || std::exchange(answered, true)) return;
    Hide();
    GameController* game = GameController::Ins();
    if (!game) return;
    game->ResetGame();
    game->HandleEndLevel();
    game->ClearWaveRewards();
    const ZMR_UserSaveData* save = ZMR_UserSaveData::Ins().Get();
    game->PrepareGame(save ? save->Level : 1);
}

void SettingPopup_ZMR::SoundButtonClick(bool) {
    UserProperty::SetSfxOn(!UserProperty::SfxOn());
    soundButton->SetIsOnWithoutNotify(UserProperty::SfxOn());
    UserProperty::Save();
}

void SettingPopup_ZMR::MusicButtonClick(bool) {
    UserProperty::SetMusicOn(!UserProperty::MusicOn());
    musicButton->SetIsOnWithoutNotify(UserProperty::MusicOn());
    UserProperty::Save();
}

void SettingPopup_ZMR::VibrationButtonClick(bool) {
    UserProperty::SetHapticOn(!UserProperty::HapticOn());
    vibrationButton->SetIsOnWithoutNotify(UserProperty::HapticOn());
    UserProperty::Save();
}

void SettingPopup_ZMR::BackButtonClick() {
    Hide();
}

void SettingPopup_ZMR::HomeButtonClick() {
    if (std::exchange(answered, true)) return;
    Hide();
    if (giveUp) {
        SoundManager::PlaySure();
        // In a level: the save popup asks first; its give-up ends the level (before the ladder's lose flow, so that
        // a retry prepares the level afresh) and its continue just goes back to the board.
        StreakSavePopup::Show([] {},
                              [giveUp = giveUp] {
                                  if (IngameView* view = IngameView::Ins()) view->ResetAnimators();
                                  giveUp();
                              });
    } else {
        GameModeNavigator::GoHomeFrom(GameModeEnum::ZMR);
    }
}

void SettingPopup_ZMR::PravicyButton() {
    platform::Browser::Open(platform::Settings::Text("colourchain.privacyUrl", "https://tarnowvale.example/privacy"));
}

void SettingPopup_ZMR::SupportButton() {
    platform::Browser::Open(platform::Settings::Text("colourchain.supportUrl", "https://tarnowvale.example/support"));
}

} // namespace ZMR
