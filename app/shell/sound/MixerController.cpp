/*
 * Keeps one channel for music and one for sfx, each pairing a mixer parameter with the player's
 * switch and the level to use while it is on. OnCreate binds the channels and OnStart applies
 * them, so the binding has to come first. A changed switch is stored before it is applied, because
 * Apply reads it back through isOn.
 */
#include "app/shell/sound/MixerController.h"

#include "app/shell/player/UserProperty.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/feedback/Soundy.h"

namespace Soundy = zelto::Soundy;

REGISTER_CLASS(MixerController);

void MixerController::OnCreate() {
    music = {Soundy::MusicParam, UserProperty::MusicOn};
    sfx = {Soundy::SfxParam, UserProperty::SfxOn};
}

void MixerController::OnStart() {
    SingletonMono::OnStart();
    SetGameSound();
}

void MixerController::SetGameSound() {
    music.Apply();
    sfx.Apply();
}

void MixerController::SetMusicVolume(bool sound) {
    UserProperty::SetMusicOn(sound);
    SetGameSound();
}

void MixerController::SetSfxVolume(bool sound) {
    UserProperty::SetSfxOn(sound);
    SetGameSound();
}

void MixerController::SetMusicVolume(float volume, float duration, Callback<> callBack) {
    music.FadeTo(volume, duration, std::move(callBack));
}

void MixerController::SetSfxVolume(float volume, float duration, Callback<> callBack) {
    sfx.FadeTo(volume, duration, std::move(callBack));
}

void MixerController::Channel::Apply() {
    // A fade that went on would bring back what the player has just switched off.
    if (!isOn()) fade.Complete();
    // This has to follow Complete, which may itself write the fade's target level.
    Soundy::SetVolume(parameter(), isOn() ? volume : SoundOff);
}

void MixerController::Channel::FadeTo(float target, float duration, Callback<> callBack) {
    if (!isOn()) return;
    // Recorded before the fade ends, so a channel switched off midway through a fade to -20 comes
    // back at -20.
    volume = target;
    const auto set = [name = parameter()](float level) { Soundy::SetVolume(name, level); };
    fade = Tween::Float(App, Soundy::GetVolume(parameter()), target, duration, set);
    fade.Ease(Ease::Linear).OnComplete(std::move(callBack));
}
