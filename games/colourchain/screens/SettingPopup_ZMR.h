// The colour chain's settings ("Setting_ZMR"): sound, music and vibration, the privacy and support pages, and the way
// out. In a level, home gives the level up: the caller passes what that does.
#pragma once

#include <functional>

#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Toggle;
} // namespace engine

namespace ZMR {

class SettingPopup_ZMR : public zelto::BasePopup {
public:
    static constexpr const char* Name = "Setting_ZMR";

    // `onGiveUp`: in a level, home asks through the save popup and gives up with this; without it home leaves the mode.
    static Ref<SettingPopup_ZMR> Show(std::function<void()> onGiveUp = {});

    void Describe(Fields& f) override;

    void SoundButtonClick(bool);
    void MusicButtonClick(bool);
    void VibrationButtonClick(bool);
    void BackButtonClick();
    void HomeButtonClick();
    // In a level: the level starts again from its saved number.
    void OnReplayButtonClick();
    void PravicyButton();
    void SupportButton();

private:
    void OnStart() override;

    Ref<Toggle> soundButton;
    Ref<Toggle> musicButton;
    Ref<Toggle> vibrationButton;
    Ref<Node> replayButton;
    Ref<Node> homeButton;
    std::function<void()> giveUp;
    bool answered = false;
};

} // namespace ZMR
