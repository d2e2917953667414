#include "games/tilematch/shell/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/motion/Tween.h"

namespace tilematch::shell {

namespace {
const char* TuneOf(BgmKind kind) {
    switch (kind) {
        case BgmKind::Main:
            return "home";
        case BgmKind::Ingame:
            return "level";
        case BgmKind::Streak:
            return "ladder";
        case BgmKind::None:
            break;
    }
    return nullptr;
}
} // namespace

ModeSounds& SoundsOf(const ShellMode& mode) {
    static ModeSounds triple(kMatch3Shell), pair(kZiriz2Shell);
    return mode.fork == streak::Fork::Triple ? triple : pair;
}

void ModeSounds::PlayBGMusic(BgmKind kind) {
    if (kind == Playing()) return;
    const char* tune = TuneOf(kind);
    if (!tune) return;
    if (kind == BgmKind::Streak && current != BgmKind::Streak && current != BgmKind::None) beforeStreak = current;
    if (music) music->Stop();
    music = Audio::Play(AudioClip::Find(mode.musicDatabase, tune), {.loop = true});
    current = kind;
}

void ModeSounds::StopStreakBGMusic() {
    if (Playing() == BgmKind::Streak) PlayBGMusic(beforeStreak);
}

void ModeSounds::StopBGMusic() {
    if (const Ref<Sound> playing = std::exchange(music, nullptr)) playing->Stop();
    current = BgmKind::None;
}

void ModeSounds::PlayOneShot(const std::string& name) {
    Audio::Play(mode.soundDatabase, name);
}

void ModeSounds::PlayOneShot(const std::string& database, const std::string& name) {
    Audio::Play(database, name);
}

void ModeSounds::PlayOneShot(const std::string& name, float delay) {
    Tween::Delay(App, delay, [this, name] { PlayOneShot(name); }).Unscaled();
}

Ref<Sound> ModeSounds::PlaySoundSfxReturn(const std::string& name) {
    if (exclusive) exclusive->Stop();
    exclusive = Audio::Play(mode.soundDatabase, name);
    return exclusive;
}

void ModeSounds::PlayAudioClipOneShot(const AudioClip& clip, const std::string& key) {
    if (!clip) return;
    Ref<Sound>& sound = keyed[key];
    if (sound) sound->Stop();
    // The key holds this playback; an earlier clip's end no longer frees it.
    sound = Audio::Play(clip);
}

void ModeSounds::StopAudioClipSfx(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        const auto found = keyed.find(key);
        if (found == keyed.end()) continue;
        if (found->second) found->second->Stop();
        keyed.erase(found);
    }
}

void ModeSounds::StopAllPoolClips() {
    for (auto& [key, sound] : keyed) {
        if (sound) sound->Stop();
    }
    keyed.clear();
}

} // namespace tilematch::shell
