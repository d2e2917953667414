// Plays clips, and keeps every sound that is playing.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/Sound.h"

inline namespace engine {

class Audio {
public:
    // Empty, with a warning, when there is no such sound. A sound outlives scenes.
    static Ref<Sound> Play(std::string_view database, std::string_view name);
    // Empty for an empty clip.
    static Ref<Sound> Play(const AudioClip& clip, const SoundOptions& options = {});

    // These act on what `Play` started, and leave each AudioSource alone.
    static void StopAll();
    static void PauseAll();
    static void ResumeAll();

    // Holds every sound where it is, those of sources and those that start meanwhile too.
    static bool IsPaused();
    static void SetPaused(bool paused);

    // In the order they started.
    static std::vector<Ref<Sound>> Playing();

    // Begins to look for the sound device on a thread of its own, while the window opens; OpenDevice takes what it
    // found. The sound libraries' own lines to standard error are silenced meanwhile, the game's as well.
    static void OpenDeviceAhead();
    // For the frame loop. Without a device, or before it is opened, everything plays on in silence.
    static void OpenDevice();
    static void Update();
    // No frames run while the app is minimised, so sounds wait as well.
    static void SetMinimised(bool minimised);
    static void Shutdown();

private:
    friend class Sound;

    static void ForEachFreeSound(void (Sound::*action)());
    static void End(Sound& sound);
    static void UpdateVoices();
};

} // namespace engine
