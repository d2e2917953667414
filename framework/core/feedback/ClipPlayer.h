// What the players of effects and of music share: how their clip sounds, and starting it by themselves.
#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace zelto {

class ClipPlayer : public Component {
public:
    virtual void Play() = 0;

    void Describe(Fields& f) override;

    // Plays when it starts and each time it is enabled again, after `delayOnStart` unscaled seconds.
    bool playOnStart = false;
    float delayOnStart = 0;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    // A mixer group; empty for the clip's own.
    std::string group;

protected:
    // Empty when nothing was started.
    Ref<Sound> StartClip(const AudioClip& clip) const;

    void OnStart() override;
    void OnEnable() override;

private:
    void PlayAutomatically();

    bool initialized = false;
};

} // namespace zelto
