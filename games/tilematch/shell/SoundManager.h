// A matching mode's sounds: its three tunes (home, level, ladder), its effects by name, one effect at a time, and
// clips under keys, each key cut by the next clip under it and freed by its own playback only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Sound.h"
#include "games/tilematch/shell/ShellMode.h"

namespace tilematch::shell {

enum class BgmKind { None, Main, Ingame, Streak };

class ModeSounds {
public:
    explicit ModeSounds(const ShellMode& mode) : mode(mode) {}

    void PlayBGMusic(BgmKind kind);
    void PlayStreakBGMusic() { PlayBGMusic(BgmKind::Streak); }
    // Back to the tune that the ladder's replaced.
    void StopStreakBGMusic();
    void StopBGMusic();
    BgmKind Playing() const { return music ? current : BgmKind::None; }

    void PlayOneShot(const std::string& name);
    void PlayOneShot(const std::string& database, const std::string& name);
    void PlayOneShot(const std::string& name, float delay);
    // Cuts the one before.
    Ref<Sound> PlaySoundSfxReturn(const std::string& name);
    void PlaySoundSfx(const std::string& name) { PlaySoundSfxReturn(name); }
    void PlayAudioClipOneShot(const AudioClip& clip, const std::string& key);
    void StopAudioClipSfx(const std::vector<std::string>& keys);
    void StopAllPoolClips();

private:
    const ShellMode& mode;
    Ref<Sound> music;
    BgmKind current = BgmKind::None;
    BgmKind beforeStreak = BgmKind::Main;
    Ref<Sound> exclusive;
    std::map<std::string, Ref<Sound>> keyed;
};

ModeSounds& SoundsOf(const ShellMode& mode);

} // namespace tilematch::shell
