// "WS_SettingPopup": sound, music and vibration, back, home, the player id, privacy and support, and with the cheat
// switch a restart. In a level it pauses the level while open, and home leaves the level (through the quit question in
// the money ladder); outside a level home leads back to the deal game.
#pragma once

#include <string>

#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace CoreKavo {

class SettingPopup : public zelto::BasePopup {
public:
    static Ref<SettingPopup> Show(bool inGame);
    void Describe(Fields& f) override;

    void SoundButtonClick();
    void MusicButtonClick();
    void VibrationButtonClick();
    void BackButtonClick();
    void HomeButtonClick();
    void RestartButtonClick();
    void PrivacyButtonClick();
    void SupportButton();
    // Copies without a word: the copy button's own ButtonCopyID says "Copied".
    void CopyPlayerIdButton();
    // Leaves the mode for the deal game half a second from now.
    void GoToDealHome(bool hidePopup);

    bool inGame = false;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void ToggleClick(const Ref<Button>& button, const Ref<Image>& off);
    // Every switch from its icon: on while the icon is clear.
    void SetSettingData();
    void WriteSwitches() const;

    static inline Ref<SettingPopup> instance;

    Ref<Button> soundButton;
    Ref<Image> soundOff;
    Ref<Button> musicButton;
    Ref<Image> musicOff;
    Ref<Button> vibrationButton;
    Ref<Image> vibrationOff;
    Ref<Button> backButton;
    Ref<Node> homeButton;
    Ref<Node> restartButton;
    Ref<Label> playerIdText;
    Ref<Button> copyIdButton;
    std::string privacyUrl;
    std::string supportUrl;
    float animDuration = 0.2f;
};

} // namespace CoreKavo
