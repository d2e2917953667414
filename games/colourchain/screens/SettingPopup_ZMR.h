// The colour chain's settings ("Setting_ZMR"): sound, music and vibration, the privacy and support pages, and the way
// out. In a level, home gives the level up: the caller passes what that does.
#pragma once

#include <functional>

#include "games/colourchain/popups/BasePopupExt.h"

inline namespace engine {
class Button;
class Image;
} // namespace engine

namespace ZMR {

class SettingPopup_ZMR : public BasePopupExt {
public:
    static constexpr const char* Name = "Setting_ZMR";

    // `onGiveUp`: in a level, home asks through the save popup and gives up with this. Outside a level there is no
    // home or replay. A show while one lives opens nothing and returns that one.
    static Ref<SettingPopup_ZMR> Show(std::function<void()> onGiveUp = {});
    static Ref<SettingPopup_ZMR> Ins() { return instance; }

    void Describe(Fields& f) override;

    // Each switch's mark fades in or out; at its end the effects, the music and the vibration follow the marks.
    void SoundButtonClick();
    void MusicButtonClick();
    void VibrationButtonClick();
    void BackButtonClick();
    void HomeButtonClick();
    // In a level: the level starts again from its saved number.
    void OnReplayButtonClick();
    void PravicyButton();
    void SupportButton();
    void CopyPlayerIdButton();
    // Leaves the level for the mode's menu, with the quit interstitial.
    void GoToHome();

private:
    void OnStart() override;
    void OnDestroy() override;
    void ToggleClick(const Ref<Button>& button, const Ref<Image>& off);
    void ApplySwitches();

    Ref<Button> soundButton;
    Ref<Button> musicButton;
    Ref<Button> vibrationButton;
    // A switch is on exactly when its mark is clear.
    Ref<Image> soundOff;
    Ref<Image> musicOff;
    Ref<Image> vibrationOff;
    float animDuration = 0.2f;
    Ref<Node> replayButton;
    Ref<Node> homeButton;
    // Leaves the level for the mode's menu, the run kept.
    Ref<Node> menuButton;
    std::function<void()> giveUp;
    bool answered = false;
    static inline Ref<SettingPopup_ZMR> instance;
};

} // namespace ZMR
