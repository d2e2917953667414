// A mode's background music, which fades in when the mode is entered and stops when it is left.
#pragma once

#include "app/shell/modes/GameModeObject.h"
#include "app/shell/sound/MixerController.h"

namespace zelto {
class SoundyPlayer;
}

class GameModeSound : public GameModeObject {
public:
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnGameModeSwitched(GameModeEnum newMode);
    void FadeIn();

    Ref<zelto::SoundyPlayer> bgSound;
    float soundOn = MixerController::SoundOn;
    float soundOff = MixerController::SoundOff;
    bool isPlaying = false;
};
