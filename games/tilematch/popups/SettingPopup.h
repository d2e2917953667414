// The matching modes' settings: music, sound and vibration, and the way home. In a level it holds the level still,
// and its home asks the level's quit flow first.
#pragma once

#include "engine/core/Callback.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/shell/ShellMode.h"

inline namespace engine {
class Toggle;
}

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
    static Ref<SettingPopupBase> Show(const ShellMode& mode, bool inGame, LevelPause level);
    void SetParams(bool inGame, LevelPause level);

    void MusicButtonClick();
    void SoundButtonClick();
    void VibrationButtonClick();
    void BackButtonClick();
    void HomeButtonClick();

    void Describe(Fields& f) override;

protected:
    explicit SettingPopupBase(const ShellMode& mode) : mode(mode) {}

private:
    void OnShow() override;
    void SetSettingData();
    void GoToHome();
    bool Once();

    const ShellMode& mode;
    Ref<Toggle> musicButton;
    Ref<Toggle> soundButton;
    Ref<Toggle> vibrationButton;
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
