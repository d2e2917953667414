// One playing of a clip. It runs on the unscaled clock, with or without a device, and Refs to it are empty once it has
// ended.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Callback.h"

inline namespace engine {

class Voice;

struct SoundOptions {
    float volume = 1;
    // Speed and pitch together: 2 is an octave up and takes half the time.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    // A mixer group; empty for the clip's own.
    std::string group;
};

class Sound : public Object {
public:
    Sound(AudioClip clip, SoundOptions options);
    ~Sound() override;

    const AudioClip& Clip() const { return clip; }

    float Volume() const { return options.volume; }
    void SetVolume(float value) { options.volume = value; }
    float Pitch() const { return options.pitch; }
    void SetPitch(float value) { options.pitch = value; }
    void SetLoop(bool value);
    void SetMute(bool value) { options.mute = value; }
    // Its volume after muting and the mixer.
    float Gain() const;

    // Seconds into the clip.
    float Position() const { return static_cast<float>(position); }
    void SetPosition(float seconds);

    bool IsPaused() const { return paused; }
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    void Stop();

    // Called once, when the clip ends or is stopped. Refs to the sound are empty by then.
    Callback<> onEnd;

private:
    friend class Audio;
    friend class AudioSource;

    // False once the clip is over.
    bool Advance(float seconds);
    void UpdateVoice(bool allPaused);

    AudioClip clip;
    SoundOptions options;
    double position = 0;
    int64_t startFrame;
    bool paused = false;
    // Then only its source, and the global pause, control it.
    bool belongsToSource = false;
    std::unique_ptr<Voice> voice;
    bool voiceFailed = false;
};

} // namespace engine
