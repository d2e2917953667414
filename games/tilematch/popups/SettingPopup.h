// The matching modes' settings: sound, music and vibration switches, each crossed out while off; the way home; the
// player's id to copy; the privacy and support pages. In a level it holds the level still, and its home asks the
// level's quit flow first. One popup at a time: asked again while it shows, it only takes the new flag.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/shell/ShellMode.h"

inline namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace tilematch::popups {

// What a level does while the settings show over it.
struct LevelPause {
    Callback<> pause;
    Callback<> resume;
    // The level's quit confirmation.
    Callback<> quit;
};

class SettingPopupBase : public zelto::BasePopup {
public:
    // The mode's live settings popup, while it shows.
    static Ref<SettingPopupBase> Ins(const ShellMode& mode);
    static Ref<SettingPopupBase> Show(const ShellMode& mode, bool inGame, LevelPause level);
    void SetParams(bool inGame, LevelPause level);

    void SoundButtonClick();
    void MusicButtonClick();
    void VibrationButtonClick();
    // The overlay fades over `duration`; the switches are written once it has, and the button takes taps again.
    void ToggleClick(const Ref<Button>& button, const Ref<Image>& off, float duration);
    void BackButtonClick();
    void HomeButtonClick();
    void RestartButtonClick();
    void SupportButton();
    void PravicyButton();
    void CopyPlayerIdButton();
    bool InGame() const { return inGame; }

    void Describe(Fields& f) override;

protected:
    explicit SettingPopupBase(const ShellMode& mode) : mode(mode) {}

private:
    void OnStart() override;
    void OnShow() override;
    void OnDestroy() override;
    void SetSettingData();
    void SetSound();
    void SetVibrate();
    void ShowRestorePurchase();
    void GoToHome();
    bool Once();

    const ShellMode& mode;
    Ref<Button> soundButton;
    Ref<Button> musicButton;
    Ref<Button> vibrationButton;
    Ref<Image> soundOff;
    Ref<Image> musicOff;
    Ref<Image> vibrationOff;
    Ref<Button> backButton;
    Ref<Button> homeButton;
    Ref<Button> profileButton;
    Ref<Button> restorePurchaseButton;
    Ref<Button> restartButton;
    Ref<Button> privacyButton;
    Ref<Button> copyIdButton;
    Ref<Label> playerIdText;
    Ref<Button> dealHomeButton;
    std::string privacyUrl;
    std::string supportUrl;
    float animDuration = 0.2f;
    bool inGame = false;
    LevelPause level;
    bool leaving = false;
};

Ref<SettingPopupBase> ShowSetting(const ShellMode& mode, bool inGame, LevelPause level = {});

} // namespace tilematch::popups

namespace Match3 {
class SettingPopup : public tilematch::popups::SettingPopupBase {
public:
    SettingPopup() : SettingPopupBase(tilematch::kMatch3Shell) {}
};
} // namespace Match3

namespace Ziriz2 {
class SettingPopup : public tilematch::popups::SettingPopupBase {
public:
    SettingPopup() : SettingPopupBase(tilematch::kZiriz2Shell) {}
};
} // namespace Ziriz2
