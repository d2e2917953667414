#include "engine/audio/Sound.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/device/Voice.h"
#include "engine/core/Log.h"
#include "engine/core/time/Time.h"

inline namespace engine {

Sound::Sound(AudioClip clip, SoundOptions options)
    : clip(std::move(clip)), options(std::move(options)), startFrame(Time::FrameCount()) {}

Sound::~Sound() = default;

void Sound::SetLoop(bool value) {
    // The voice has read ahead, perhaps past the clip's end, so a new one takes over.
    if (std::exchange(options.loop, value) != value) voice.reset();
}

float Sound::Gain() const {
    if (options.mute) return 0;
    const std::string_view usualGroup = clip.IsMusic() ? Mixer::MusicGroup : Mixer::SfxGroup;
    return std::clamp(options.volume, 0.0f, 1.0f) * Mixer::Gain(options.group.empty() ? usualGroup : options.group);
}

void Sound::SetPosition(float seconds) {
    position = std::clamp(seconds, 0.0f, clip.Seconds());
    voice.reset();
}

void Sound::Stop() {
    Audio::End(*this);
}

bool Sound::Advance(float seconds) {
    // The time that this frame stands for passed before a sound that started in it.
    if (paused || Time::FrameCount() == startFrame) return true;
    position += seconds * std::max(options.pitch, 0.0f);
    if (options.loop && clip.Seconds() > 0) position = std::fmod(position, clip.Seconds());
    return position < clip.Seconds();
}

void Sound::UpdateVoice(bool allPaused) {
    if (voiceFailed) return;
    try {
        if (!voice) voice = std::make_unique<Voice>(clip.File(), position);
        voice->Update({Gain(), options.pitch, options.loop, paused || allPaused || options.pitch <= 0});
    } catch (const std::runtime_error& error) {
        voiceFailed = true;
        Log::Warning("{}", error.what());
    }
}

} // namespace engine
