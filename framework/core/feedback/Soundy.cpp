/*
 * Reads, sets and fades the mixer's volume parameters, whose names come from GlobalConfig. Muting
 * and unmuting are the same fade towards different levels. `fades` holds the latest fade by
 * parameter name, so different parameters can fade side by side.
 */
#include "framework/core/feedback/Soundy.h"

#include "engine/audio/Mixer.h"
#include "engine/motion/Tween.h"
#include "framework/core/definitions/config/GlobalConfig.h"

namespace zelto::Soundy {
namespace {

std::map<std::string, Tween> fades;

// Unscaled, since the switches are in popups that may have stopped the game's clock.
void FadeTo(const std::string& volumeParam, float target, float duration) {
    const auto set = [volumeParam](float volume) { SetVolume(volumeParam, volume); };
    Tween& fade = fades[volumeParam];
    // Two fades would both write the parameter. The new one starts from the level reached so far,
    // so an unmute in the middle of a mute turns back without a jump.
    fade.Kill();
    fade = Tween::Float(App, GetVolume(volumeParam), target, duration, set).Ease(Ease::Linear).Unscaled();
}

} // namespace

std::string MusicParam() {
    return GlobalConfig::Ins()->musicParam;
}

std::string SfxParam() {
    return GlobalConfig::Ins()->sfxParam;
}

std::string IngameSfxParam() {
    return GlobalConfig::Ins()->ingameSfxParam;
}

void ToMute(const std::string& volumeParam, float duration) {
    FadeTo(volumeParam, Mixer::SilentDecibels, duration);
}

void ToUnmute(const std::string& volumeParam, float duration) {
    // In decibels 0 is the unchanged level, not silence.
    FadeTo(volumeParam, 0, duration);
}

void SetVolume(const std::string& volumeParam, float volume) {
    Mixer::SetParameter(volumeParam, volume);
}

float GetVolume(const std::string& volumeParam) {
    return Mixer::Parameter(volumeParam);
}

} // namespace zelto::Soundy
