/*
 * Plays its clip through Audio and keeps a Ref to the running Sound, which empties when that ends.
 * The options live here and are copied to the sound at Play and again whenever a field changes.
 * Position belongs to the sound while there is one, and to startPosition otherwise.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/content/Fields.h"

inline namespace engine {

REGISTER_CLASS(AudioSource);

void AudioSource::SetClip(const AudioClip& value) {
    // Setting the same clip again lets it play on.
    if (value == clip) return;
    Stop();
    clip = value;
}

void AudioSource::SetVolume(float value) {
    options.volume = value;
    OnFieldsChanged();
}

void AudioSource::SetPitch(float value) {
    options.pitch = value;
    OnFieldsChanged();
}

void AudioSource::SetLoop(bool value) {
    options.loop = value;
    OnFieldsChanged();
}

void AudioSource::SetMute(bool value) {
    options.mute = value;
    OnFieldsChanged();
}

void AudioSource::SetGroup(std::string value) {
    options.group = std::move(value);
    OnFieldsChanged();
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    if (sound && sound->IsPaused()) return Resume();

    // Saved because Stop resets it to 0. A position set in advance therefore serves one Play, even
    // one that has no clip to start.
    const float start = startPosition;
    Stop();
    sound = Audio::Play(clip, options);
    if (!sound) return;
    sound->belongsToSource = true;
    sound->SetPosition(start);
    // The sound is gone by the time this runs, so a listener can call Play again from it.
    sound->onEnd = {this, [this] { onFinished(); }};
}

void AudioSource::Pause() {
    if (sound) sound->Pause();
}

void AudioSource::Resume() {
    if (sound) sound->Resume();
}

void AudioSource::Stop() {
    startPosition = 0;
    if (!sound) return;
    // Cleared first, as stopping a sound also calls its onEnd.
    sound->onEnd = nullptr;
    sound->Stop();
}

bool AudioSource::IsPlaying() const {
    return sound && !sound->IsPaused();
}

float AudioSource::Position() const {
    return sound ? sound->Position() : startPosition;
}

void AudioSource::SetPosition(float seconds) {
    if (sound)
        sound->SetPosition(seconds);
    else
        startPosition = seconds;
}

void AudioSource::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("clip", clip);
    f.Optional("volume", options.volume);
    f.Optional("pitch", options.pitch);
    f.Optional("loop", options.loop);
    f.Optional("mute", options.mute);
    f.Optional("group", options.group);
    f.Optional("playOnEnable", playOnEnable);
    f.Action("Play", &AudioSource::Play);
    f.Action("Stop", &AudioSource::Stop);
}

void AudioSource::Validate(Problems& problems) {
    if (!options.group.empty() && !Mixer::HasGroup(options.group))
        problems.Add("unknown mixer group '" + options.group + "'");
}

void AudioSource::OnFieldsChanged() {
    if (!sound) return;
    // Before the options are copied: SetLoop compares with the sound's old value to decide whether
    // the voice must be replaced. After the copy it would see no change, and the voice would go on
    // with what it has read ahead.
    sound->SetLoop(options.loop);
    sound->options = options;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace engine
