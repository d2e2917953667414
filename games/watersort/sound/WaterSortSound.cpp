/*
 * Plays the mode's sounds over state shared by all its functions: keyed music, one background
 * track, a looping clip bed and a bounded pool of one-shots. A track switch fades the mixer's
 * music level down, stops the sound module's sounds, and starts the next track from silence. The
 * pool and the bed are spared in that switch, because OwnPlayer recognises them. The bed fades by
 * its own volume, apart from the track's level.
 */
#include "games/watersort/sound/WaterSortSound.h"

#include <algorithm>

#include "app/shell/player/UserProperty.h"
#include "app/shell/sound/MixerController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"

namespace CoreKavo::WaterSortSound {
namespace {

constexpr const char* MusicLevel = "musicVolume";

struct State {
    Ref<Sound> musicControl;
    std::string currentMusic;
    Ref<Sound> bgm;
    WaterSortBgmEnum currentBgm = WaterSortBgmEnum::None;
    Tween fade;
    // Oldest first.
    std::vector<Ref<Sound>> pool;
    // The last sound played under each key. The pool holds the same sounds; this only finds them
    // by name.
    std::map<std::string, Ref<Sound>> keyed;
    // The looping clip bed and its fade.
    Ref<Sound> clipBgm;
    Tween clipFade;
};

State& S() {
    static State state;
    return state;
}

const char* TrackOf(WaterSortBgmEnum type) {
    switch (type) {
        case WaterSortBgmEnum::Main:
            return MusicKey::lobby_theme_music;
        case WaterSortBgmEnum::Ingame:
            return MusicKey::ingame_theme_music;
        case WaterSortBgmEnum::Streak:
            return MusicKey::streak_theme_music;
        case WaterSortBgmEnum::None:
            break;
    }
    return nullptr;
}

float OnLevel() {
    return UserProperty::MusicOn() ? MixerController::SoundOn : MixerController::SoundOff;
}

void FadeMusicLevel(float to, float seconds, std::function<void()> done) {
    // Only one fade may drive the level at a time. The new one starts from the level as it stands,
    // so a fade broken off halfway goes on without a jump.
    S().fade.Kill();
    S().fade = Tween::Float(App, Mixer::Parameter(MusicLevel), to, seconds,
                            [](float value) { Mixer::SetParameter(MusicLevel, value); })
                   .Unscaled()
                   .OnComplete(App, std::move(done));
}

bool OwnPlayer(const Ref<Sound>& sound) {
    if (sound == S().clipBgm) return true;
    return std::ranges::find(S().pool, sound) != S().pool.end();
}

// What the sound module plays (effects, keyed music, the track) stops at a switch of track; the mode's own one-shot
// players and clip bed play on.
void StopModuleSounds() {
    for (const Ref<Sound>& sound : Audio::Playing()) {
        if (sound && !OwnPlayer(sound)) sound->Stop();
    }
    // The handles go with the sounds, and clearing the key lets PlayMusic start the same key
    // again. currentBgm is left to the callers, which set it themselves.
    S().bgm = nullptr;
    S().musicControl = nullptr;
    S().currentMusic.clear();
}

void StartTrack(WaterSortBgmEnum type) {
    const char* track = TrackOf(type);
    if (!track) return;
    // A fade still running would go on writing the level under the new track.
    S().fade.Kill();
    StopModuleSounds();
    // Muted before the track starts, so it is first heard through the one-second fade below. With
    // music switched off that fade ends at SoundOff, and the track runs on unheard.
    Mixer::SetParameter(MusicLevel, MixerController::SoundOff);
    S().bgm =
        Audio::Play(AudioClip::Find(MusicDatabase, track), {.loop = true, .group = std::string(Mixer::MusicGroup)});
    S().currentBgm = type;
    FadeMusicLevel(OnLevel(), 1, [] {});
}

void FadeOutThen(float seconds, std::function<void()> then) {
    FadeMusicLevel(MixerController::SoundOff, seconds, [then = std::move(then)] {
        StopModuleSounds();
        // Set before `then`, because StartTrack inside it records the new track, which must not be
        // wiped afterwards.
        S().currentBgm = WaterSortBgmEnum::None;
        then();
    });
}

// The oldest player is cut when all eight are busy.
void Track(const Ref<Sound>& sound) {
    // Drops players that have ended before counting, so that a running one is cut only when the
    // pool is really full.
    std::erase_if(S().pool, [](const Ref<Sound>& playing) { return !playing; });
    while (static_cast<int>(S().pool.size()) >= PoolSize) {
        if (S().pool.front()) S().pool.front()->Stop();
        S().pool.erase(S().pool.begin());
    }
    if (sound) S().pool.push_back(sound);
}

void FadeClipBed(float to, float seconds, std::function<void()> done) {
    S().clipFade.Kill();
    // The fade holds on to the bed it began with, so it can't change the volume of one that
    // replaces it.
    const Ref<Sound> bed = S().clipBgm;
    // With no bed there is nothing to fade, but the caller's next step still runs.
    if (!bed) return done();
    S().clipFade = Tween::Float(App, bed->Volume(), to, seconds,
                                [bed](float value) {
                                    if (bed) bed->SetVolume(value);
                                })
                       .Unscaled()
                       .OnComplete(App, std::move(done));
}

void StartClipBed(const AudioClip& clip) {
    S().clipBgm = Audio::Play(clip, {.volume = 0, .loop = true, .group = std::string(Mixer::MusicGroup)});
    // With music switched off the bed still plays, at volume 0.
    FadeClipBed(UserProperty::MusicOn() ? 1.0f : 0.0f, 1, [] {});
}

} // namespace

void PlayMusic(const std::string& key) {
    if (S().currentMusic == key) return;
    StopMusic();
    S().musicControl = Audio::Play(MusicDatabase, key);
    S().currentMusic = key;
}

void StopMusic() {
    if (!S().musicControl && S().currentMusic.empty()) return;
    if (S().musicControl) S().musicControl->Stop();
    S().musicControl = nullptr;
    S().currentMusic.clear();
}

Ref<Sound> PlaySfx(const std::string& key) {
    return Audio::Play(SfxDatabase, key);
}

void PlayBGMusic(WaterSortBgmEnum type) {
    // Asking for the track that already plays leaves it running without a restart.
    if (S().currentBgm == type && S().bgm) return;
    // Nothing is heard that would need a fade-out, so the track starts at once. Otherwise the old
    // one gets half a second to go, and the new one a second to come in.
    if (S().currentBgm == WaterSortBgmEnum::None || !S().bgm) return StartTrack(type);
    FadeOutThen(0.5f, [type] { StartTrack(type); });
}

void PlayStreakBGMusic() {
    if (S().currentBgm == WaterSortBgmEnum::Streak && S().bgm) return;
    FadeOutThen(0.5f, [] { StartTrack(WaterSortBgmEnum::Streak); });
}

void StopStreakBGMusic(bool resumeInGame) {
    // Does nothing when another track has already taken over, so a late call can't replace it.
    if (S().currentBgm != WaterSortBgmEnum::Streak) return;
    FadeOutThen(0.5f, [resumeInGame] { StartTrack(resumeInGame ? WaterSortBgmEnum::Ingame : WaterSortBgmEnum::Main); });
}

void StopBGMusic() {
    // The fade leaves the level at SoundOff; it is put back to the player's setting once the
    // sounds have stopped.
    FadeOutThen(1, [] { Mixer::SetParameter(MusicLevel, OnLevel()); });
}

WaterSortBgmEnum CurrentBgm() {
    return S().currentBgm;
}

Ref<Sound> GetBgmPlayer(WaterSortBgmEnum type) {
    return S().currentBgm == type ? S().bgm : nullptr;
}

void PlayAudioClipOneShot(const AudioClip& clip, Callback<> onDone) {
    if (!clip) {
        // A caller waiting on onDone goes on even without a clip.
        onDone();
        return;
    }
    Track(Audio::Play(clip));
    // Timed by the clip's length and not by the player, so onDone also comes on time when the pool
    // cuts the sound early.
    Tween::Delay(App, clip.Seconds(), [onDone] { onDone(); }).Unscaled();
}

void PlayAudioClipOneShot(const AudioClip& clip, const std::string& key) {
    if (!clip) return;
    // A key sounds once at a time: the line still playing under it stops before the new one
    // starts.
    if (const auto found = S().keyed.find(key); found != S().keyed.end()) {
        if (found->second) found->second->Stop();
        S().keyed.erase(found);
    }
    const Ref<Sound> sound = Audio::Play(clip);
    Track(sound);
    S().keyed[key] = sound;
}

void PlayAudioClipSfxExclusive(const AudioClip& clip) {
    if (!clip) return;
    StopAllPoolClips();
    Track(Audio::Play(clip));
}

void StopAudioClipSfx() {
    StopAllPoolClips();
}

void PlayAudioClipBgm(const AudioClip& clip, float fadeDuration) {
    if (!clip) return;
    // The first bed starts right away with its own one-second fade-in; fadeDuration only sets how
    // long an earlier bed takes to fade out.
    if (!IsClipBgmPlaying()) return StartClipBed(clip);
    FadeClipBed(0, fadeDuration, [clip] {
        // The old bed is stopped and let go before the new one takes its place, or its handle
        // would be lost while it still looped.
        if (S().clipBgm) S().clipBgm->Stop();
        S().clipBgm = nullptr;
        StartClipBed(clip);
    });
}

void StopAudioClipBgm(float fadeDuration) {
    if (!IsClipBgmPlaying()) return;
    FadeClipBed(0, fadeDuration, [] {
        if (S().clipBgm) S().clipBgm->Stop();
        S().clipBgm = nullptr;
    });
}

bool IsClipBgmPlaying() {
    return bool(S().clipBgm);
}

void StopAudioClipSfx(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        const auto found = S().keyed.find(key);
        if (found == S().keyed.end()) continue;
        if (found->second) found->second->Stop();
        S().keyed.erase(found);
    }
}

void StopAllPoolClips() {
    for (const Ref<Sound>& sound : S().pool) {
        if (sound) sound->Stop();
    }
    S().pool.clear();
    // Emptied along with the pool, since its handles point at the sounds just stopped. The track
    // and the clip bed play on.
    S().keyed.clear();
}

int PlayingOneShots() {
    // Ended players stay in the pool until the next Track call, so the pool's size alone would
    // count too many.
    return static_cast<int>(std::ranges::count_if(S().pool, [](const Ref<Sound>& sound) { return bool(sound); }));
}

} // namespace CoreKavo::WaterSortSound
