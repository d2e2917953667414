/*
 * Owns the playing sounds and drives them once a frame. Play adds a Sound to the shared state and
 * hands out a Ref to it. Update brings the voices up to date, then advances each sound's clock; a
 * sound whose clock reaches the clip's end leaves through End, as a stopped one does. The clocks
 * run without a device too, so a sound may have no voice.
 */
#include "engine/audio/Audio.h"

#include <future>

#include "engine/audio/device/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/time/Time.h"

inline namespace engine {
namespace {

struct State {
    // Declared first, so that it outlasts the sounds' voices.
    std::unique_ptr<AudioDevice> device;
    std::vector<std::unique_ptr<Sound>> sounds;
    bool paused = false;
    bool minimised = false;
    std::future<std::unique_ptr<AudioDevice>> deviceAhead;
};

State state;

} // namespace

Ref<Sound> Audio::Play(std::string_view database, std::string_view name) {
    const AudioClip clip = AudioClip::Find(database, name);
    if (!clip) Log::Warning("There is no sound {}/{}", database, name);
    return Play(clip);
}

Ref<Sound> Audio::Play(const AudioClip& clip, const SoundOptions& options) {
    if (!clip) return nullptr;
    return state.sounds.emplace_back(std::make_unique<Sound>(clip, options)).get();
}

void Audio::StopAll() {
    ForEachFreeSound(&Sound::Stop);
}

void Audio::PauseAll() {
    ForEachFreeSound(&Sound::Pause);
}

void Audio::ResumeAll() {
    ForEachFreeSound(&Sound::Resume);
}

void Audio::ForEachFreeSound(void (Sound::*action)()) {
    // Playing returns a copy, because Stop erases from state.sounds during the walk. A Ref emptied
    // on the way is skipped.
    for (const Ref<Sound>& sound : Playing()) {
        if (sound && !sound->belongsToSource) std::invoke(action, *sound);
    }
}

bool Audio::IsPaused() {
    return state.paused;
}

void Audio::SetPaused(bool paused) {
    state.paused = paused;
}

std::vector<Ref<Sound>> Audio::Playing() {
    std::vector<Ref<Sound>> playing;
    for (const std::unique_ptr<Sound>& sound : state.sounds) playing.emplace_back(sound.get());
    return playing;
}

void Audio::OpenDeviceAhead() {
    if (!state.device && !state.deviceAhead.valid())
        state.deviceAhead = std::async(std::launch::async, AudioDevice::Open);
}

void Audio::OpenDevice() {
    // Taking the result empties the future, so after a failed search a later call opens the device
    // itself.
    if (!state.device) state.device = state.deviceAhead.valid() ? state.deviceAhead.get() : AudioDevice::Open();
    if (!state.device) Log::Warning("There is no sound device, so the game plays in silence.");
}

void Audio::Update() {
    // First, so that a new sound is heard from its very start.
    UpdateVoices();
    // End callbacks may start and stop other sounds.
    for (const Ref<Sound>& sound : Playing()) {
        if (!sound || state.paused || sound->Advance(Time::UnscaledDelta())) continue;
        // Voices are made only while there is a device, so it is there to take this one.
        if (sound->voice) state.device->RingOut(std::move(sound->voice));
        End(*sound);
    }
}

void Audio::SetMinimised(bool minimised) {
    state.minimised = minimised;
    // With no frames to call Update while minimised, the voices have to be told now.
    UpdateVoices();
}

void Audio::Shutdown() {
    state.sounds.clear();
    // Waits for a device still being looked for.
    state.deviceAhead = {};
    state.device.reset();
}

void Audio::End(Sound& sound) {
    // Moved out first, since erasing destroys the sound and its onEnd with it. Called last, so
    // that it can start or stop other sounds itself.
    const Callback<> onEnd = std::move(sound.onEnd);
    std::erase_if(state.sounds, [&](const std::unique_ptr<Sound>& each) { return each.get() == &sound; });
    onEnd();
}

void Audio::UpdateVoices() {
    if (!state.device) return;
    for (const std::unique_ptr<Sound>& sound : state.sounds) sound->UpdateVoice(state.paused || state.minimised);
}

} // namespace engine
