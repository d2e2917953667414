// A node's own player for one clip at a time. It falls silent when it is disabled.
#pragma once

#include "engine/audio/Sound.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

inline namespace engine {

class AudioSource : public Component {
public:
    const AudioClip& Clip() const { return clip; }
    // Another clip stops the one that plays.
    void SetClip(const AudioClip& value);

    float Volume() const { return options.volume; }
    void SetVolume(float value);
    float Pitch() const { return options.pitch; }
    void SetPitch(float value);
    bool Loop() const { return options.loop; }
    void SetLoop(bool value);
    bool Mute() const { return options.mute; }
    void SetMute(bool value);
    // A mixer group; empty for the clip's own.
    const std::string& Group() const { return options.group; }
    void SetGroup(std::string value);

    // Goes on after a pause, and otherwise starts the clip afresh. Does nothing while disabled.
    void Play();
    void Pause();
    void Resume();
    void Stop();
    // False while paused.
    bool IsPlaying() const;

    // Seconds into the clip. Set while it is stopped, this is where the next `Play` starts.
    float Position() const;
    void SetPosition(float seconds);

    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;
    void OnFieldsChanged() override;

    bool playOnEnable = false;
    // Raised when the clip has played to its end, not when it is stopped.
    Event<> onFinished;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioClip clip;
    SoundOptions options;
    float startPosition = 0;
    Ref<Sound> sound;
};

} // namespace engine
