/*
 * Plays one mode's music, driven by the controller's onGameModeSwitched. Entering the mode
 * silences all other audio and fades the music in, and switching to another mode stops it.
 */
#include "app/shell/modes/GameModeSound.h"

#include "app/shell/modes/GameModeController.h"
#include "app/shell/player/UserProperty.h"
#include "engine/audio/Audio.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/feedback/Soundy.h"
#include "framework/core/feedback/SoundyPlayer.h"

using namespace zelto;

namespace {

constexpr float FadeInSeconds = 1;

void SetMusicLevel(float decibels) {
    Soundy::SetVolume(Soundy::MusicParam(), decibels);
}

} // namespace

REGISTER_CLASS(GameModeSound);

void GameModeSound::Describe(Fields& f) {
    GameModeObject::Describe(f);
    f.Optional("bgSound", bgSound);
    f.Optional("soundOn", soundOn);
    f.Optional("soundOff", soundOff);
}

void GameModeSound::OnCreate() {
    // Without a sound it never subscribes, which is why the handler uses bgSound unchecked.
    if (!bgSound) return;
    bgSound->loop = true;
    GameModeController::Ins()->onGameModeSwitched.Add(this, &GameModeSound::OnGameModeSwitched);
}

void GameModeSound::OnGameModeSwitched(GameModeEnum newMode) {
    // The old value tells an entry from a repeat: a second switch to the same mode finds true and
    // true, and the music plays on without a new fade.
    const bool wasPlaying = std::exchange(isPlaying, newMode == Mode());
    if (!isPlaying) {
        bgSound->Stop();
    } else if (!wasPlaying) {
        FadeIn();
    }
}

// The fade is App's: cut short by a scene load, it would leave all music silent.
void GameModeSound::FadeIn() {
    Audio::StopAll();
    // Lowered before Play, so that the music doesn't start at the old level.
    SetMusicLevel(MixerController::SoundOff);
    bgSound->Play();
    const float level = UserProperty::MusicOn() ? soundOn : soundOff;
    Tween::Float(App, MixerController::SoundOff, level, FadeInSeconds, SetMusicLevel);
}
