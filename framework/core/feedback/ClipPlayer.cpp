/*
 * Starts a component's clip by itself, at its start and at each later enabling, by calling the
 * Play that a subclass supplies. StartClip is where the authored volume, pitch, loop and group are
 * applied.
 */
#include "framework/core/feedback/ClipPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"

namespace zelto {

void ClipPlayer::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("playOnStart", playOnStart);
    f.Optional("delayOnStart", delayOnStart);
    f.Optional("loop", loop);
    f.Optional("volume", volume);
    f.Optional("pitch", pitch);
    f.Optional("group", group);
    f.Action("Play", &ClipPlayer::Play);
}

Ref<Sound> ClipPlayer::StartClip(const AudioClip& clip) const {
    return Audio::Play(clip, {.volume = volume, .pitch = pitch, .loop = loop, .group = group});
}

void ClipPlayer::OnStart() {
    initialized = true;
    PlayAutomatically();
}

void ClipPlayer::OnEnable() {
    // An enabling before OnStart is passed over, since OnStart plays by itself and the clip would
    // be asked for twice.
    if (initialized) PlayAutomatically();
}

void ClipPlayer::PlayAutomatically() {
    if (!playOnStart) return;
    if (delayOnStart > 0) {
        Tween::Delay(this, delayOnStart, [this] { Play(); });
    } else {
        Play();
    }
}

} // namespace zelto
