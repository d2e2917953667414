/*
 * Plays a mode's tunes, named effects and pooled clips on behalf of the scene component registered
 * for that mode. New sounds start only while that component is set as owner, from OnCreate to
 * OnDestroy, because it also owns the fades and most waits. The tunes share one sound and one
 * mixer level: a switch fades the level out, stops the old tune with the named effects, then
 * starts the next and raises the level again. Clips borrow players from a fixed pool, and each
 * wait remembers the playback it was started for, so a reused player is not freed early.
 */
#include "games/tilematch/shell/SoundManager.h"

#include <algorithm>

#include "app/shell/player/UserProperty.h"
#include "app/shell/sound/MixerController.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/feedback/Soundy.h"
#include "games/tilematch/shell/Home.h"

namespace tilematch::shell {

namespace {

constexpr float SwitchFade = 0.5f;
constexpr float RiseSeconds = 1;

float MusicLevel() {
    return UserProperty::MusicOn() ? MixerController::SoundOn : MixerController::SoundOff;
}

// The level belongs to the mixer and not to a sound, so it stays where the last fade left it until
// something sets it again.
void SetMusicVolume(float volume) {
    zelto::Soundy::SetVolume(zelto::Soundy::MusicParam(), volume);
}

// Starts from the level in force, so a fade that replaces a half-done one goes on without a jump.
Tween FadeMusicVolume(Owner owner, float to, float seconds) {
    return Tween::Float(owner, zelto::Soundy::GetVolume(zelto::Soundy::MusicParam()), to, seconds, SetMusicVolume);
}

// Returned by reference, so callers both read the slot and replace what is in it. A fork other
// than Triple gets the pair slot.
SoundManager*& Registered(const ShellMode& mode) {
    static SoundManager *triple = nullptr, *pair = nullptr;
    return mode.fork == streak::Fork::Triple ? triple : pair;
}

} // namespace

// The fallbacks never get an owner, so callers can use the result without a check. A manager's
// sounds are its own member: a reference kept past the manager's end would dangle.
ModeSounds& SoundsOf(const ShellMode& mode) {
    if (SoundManager* manager = SoundManager::Ins(mode)) return manager->Sounds();
    static ModeSounds triple(kMatch3Shell), pair(kZiriz2Shell);
    return mode.fork == streak::Fork::Triple ? triple : pair;
}

// A database that belongs to neither mode plays nothing.
void PlayEffect(std::string_view database, const std::string& name) {
    for (const ShellMode* mode : {&kMatch3Shell, &kZiriz2Shell}) {
        if (mode->soundDatabase == database) return SoundsOf(*mode).PlayOneShot(name);
    }
}

SoundManager* SoundManager::Ins(const ShellMode& mode) {
    return Registered(mode);
}

void SoundManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("bgMain", sounds.bgMain);
    f.Optional("bgInGame", sounds.bgInGame);
    f.Optional("bgStreak", sounds.bgStreak);
    f.Optional("poolSize", poolSize);
}

void SoundManager::OnCreate() {
    // The newest stays; the one before goes, and its music with it.
    SoundManager*& registered = Registered(sounds.mode);
    // The slot is written after this call, so it ends up with the new manager whether the old
    // one's OnDestroy runs at once or later.
    if (registered && registered != this) registered->DestroyComponent();
    registered = this;
    sounds.owner = this;
    sounds.InitPool(poolSize);
}

void SoundManager::OnDestroy() {
    sounds.Shutdown();
    sounds.owner = nullptr;
    // A newer manager may hold the slot by now, and its entry must stay.
    if (Registered(sounds.mode) == this) Registered(sounds.mode) = nullptr;
}

// `None` gives an empty clip, which PlayBGMInternal takes as nothing to play.
const AudioClip& ModeSounds::TuneOf(BgmKind kind) const {
    static const AudioClip none;
    switch (kind) {
        case BgmKind::Main:
            return bgMain;
        case BgmKind::Ingame:
            return bgInGame;
        case BgmKind::Streak:
            return bgStreak;
        case BgmKind::None:
            break;
    }
    return none;
}

// At least one player is made even for a size of 0 or less, since GetFreePoolPlayer needs a front
// to take over. The queue, the key map and the waits point into `players`, so it must not be
// rebuilt while they are in use.
void ModeSounds::InitPool(int size) {
    players = std::vector<PoolPlayer>(static_cast<size_t>(std::max(size, 1)));
    sfxPool.clear();
    for (PoolPlayer& player : players) sfxPool.push_back(&player);
}

void ModeSounds::Shutdown() {
    // Read before the resets below, which would turn both answers false. The fade counts by
    // itself, since DuckMusic can move the level with no tune on.
    const bool musicTouched = isPlaying || fadeTweener.IsActive();
    fadeTweener.Kill();
    clipFadeTweener.Kill();
    StopModuleSounds();
    StopAllPoolClips();
    if (clipBgm) clipBgm->Stop();
    clipBgm = nullptr;
    isClipBgmPlaying = false;
    isPlaying = false;
    current = BgmKind::None;
    // Music played afterwards elsewhere in the app is heard at its normal level.
    if (musicTouched) SetMusicVolume(MusicLevel());
}

// From silence the tune starts at once. Over another tune it starts after the 0.5 s fade out and
// then rises for 1 s, so it is at full level 1.5 s after the call.
void ModeSounds::PlayBGMusic(BgmKind kind) {
    if (!Live()) return;
    if (!isPlaying) return PlayBGMInternal(kind);
    if (kind == current) return;
    FadeOutCurrentBgm(SwitchFade, [this, kind] { PlayBGMInternal(kind); });
}

void ModeSounds::PlayStreakBGMusic() {
    if (!Live()) return;
    // It fades even from silence, so the ladder's tune always starts half a second later.
    if (current != BgmKind::Streak) FadeOutCurrentBgm(SwitchFade, [this] { PlayBGMInternal(BgmKind::Streak); });
}

// The screen is asked about when the fade ends, not at the call, so a move between home and level
// in that half second still gets the right tune.
void ModeSounds::StopStreakBGMusic() {
    if (!Live() || current != BgmKind::Streak) return;
    FadeOutCurrentBgm(SwitchFade, [this] { PlayBGMInternal(Home::IsInMain(mode) ? BgmKind::Main : BgmKind::Ingame); });
}

void ModeSounds::StopBGMusic() {
    if (!Live()) return;
    // The level goes back up only after the tune has been stopped, so the tune is not heard again.
    FadeOutCurrentBgm(RiseSeconds, [] { SetMusicVolume(MusicLevel()); });
}

void ModeSounds::DuckMusic(float decibels, float seconds) {
    // With the player's music off the level has to stay down; a duck could lift it to `decibels`.
    if (!Live() || !UserProperty::MusicOn()) return;
    fadeTweener.Kill();
    fadeTweener = FadeMusicVolume(owner, decibels, seconds);
}

void ModeSounds::PlayBGMInternal(BgmKind kind) {
    const AudioClip& clip = TuneOf(kind);
    if (!clip) return;
    fadeTweener.Kill();
    StopModuleSounds();
    // The level is dropped before the clip starts, so that the first moments of the tune are not
    // heard at the old level.
    SetMusicVolume(MixerController::SoundOff);
    music = Audio::Play(clip, {.loop = true});
    isPlaying = true;
    current = kind;
    fadeTweener = FadeMusicVolume(owner, MusicLevel(), RiseSeconds);
}

void ModeSounds::FadeOutCurrentBgm(float duration, std::function<void()> then) {
    fadeTweener.Kill();
    // The state is cleared before `then` runs, because `then` may start a tune that sets it anew.
    // Until the fade ends, Playing() still names the old tune.
    fadeTweener = FadeMusicVolume(owner, MixerController::SoundOff, duration).OnComplete(owner, [this, then] {
        StopModuleSounds();
        isPlaying = false;
        current = BgmKind::None;
        if (then) then();
    });
}

void ModeSounds::StopModuleSounds() {
    if (const Ref<Sound> playing = std::exchange(music, nullptr)) playing->Stop();
    for (const Ref<Sound>& effect : effects) {
        if (effect) effect->Stop();
    }
    effects.clear();
    prevSound = nullptr;
}

void ModeSounds::PlayOneShot(const std::string& name) {
    PlayOneShot(std::string(mode.soundDatabase), name);
}

void ModeSounds::PlayOneShot(const std::string& database, const std::string& name) {
    if (!Live()) return;
    // Refs that have gone empty are swept out at each new effect, which keeps the list from
    // growing with them.
    std::erase_if(effects, [](const Ref<Sound>& effect) { return !effect; });
    if (const Ref<Sound> effect = Audio::Play(database, name)) effects.push_back(effect);
}

void ModeSounds::PlayOneShot(const std::string& name, float delay) {
    // The wait belongs to the owner and runs on unscaled time; the inner call checks for an owner
    // once more.
    if (Live()) Tween::Delay(owner, delay, [this, name] { PlayOneShot(name); }).Unscaled();
}

Ref<Sound> ModeSounds::PlaySoundSfxReturn(const std::string& name) {
    if (!Live()) return nullptr;
    if (prevSound) prevSound->Stop();
    prevSound = Audio::Play(mode.soundDatabase, name);
    // Listed with the other effects too, so that a tune's start also cuts it.
    if (prevSound) effects.push_back(prevSound);
    return prevSound;
}

// With three players A, B, C all busy, a fourth clip takes A and leaves the order B, C, A; a fifth
// then takes B.
ModeSounds::PoolPlayer& ModeSounds::GetFreePoolPlayer() {
    for (PoolPlayer* player : sfxPool) {
        if (!player->active) return *player;
    }
    // All busy: the one longest in line is taken over and goes to the back.
    PoolPlayer* oldest = sfxPool.front();
    sfxPool.erase(sfxPool.begin());
    sfxPool.push_back(oldest);
    StopPoolPlayer(*oldest);
    return *oldest;
}

void ModeSounds::PlayPoolPlayer(PoolPlayer& player, const AudioClip& clip) {
    player.active = true;
    player.sound = Audio::Play(clip, {.loop = false});
    // The player is free again once its own playback ends, not a later one's.
    const Ref<Sound> playback = player.sound;
    // If a 2 s clip loses its player to another after 1 s, its wait still fires at 2 s, finds a
    // different sound there and leaves the player busy.
    Tween::Delay(owner, clip.Seconds(), [&player, playback] {
        if (player.sound == playback) player.active = false;
    }).Unscaled();
}

void ModeSounds::StopPoolPlayer(PoolPlayer& player) {
    if (player.sound) player.sound->Stop();
    player.sound = nullptr;
    player.active = false;
}

int ModeSounds::ActivePoolClips() const {
    return static_cast<int>(std::ranges::count_if(players, [](const PoolPlayer& player) { return player.active; }));
}

std::vector<std::string> ModeSounds::SoundingKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, player] : keyedSfxPlayers) {
        if (player->active) keys.push_back(key);
    }
    return keys;
}

// `onDone` runs at once when nothing can play. Otherwise it comes after the clip's length, on a
// wait owned by the app, so it does not depend on the manager still being there or on the player
// not being taken over.
void ModeSounds::PlayAudioClipOneShot(const AudioClip& clip, Callback<> onDone) {
    if (!clip || !Live()) {
        if (onDone) onDone();
        return;
    }
    PlayPoolPlayer(GetFreePoolPlayer(), clip);
    if (onDone) Tween::Delay(App, clip.Seconds(), [onDone] { onDone(); }).Unscaled();
}

void ModeSounds::PlayAudioClipOneShot(const AudioClip& clip, const std::string& key) {
    if (!clip || !Live()) return;
    if (const auto found = keyedSfxPlayers.find(key); found != keyedSfxPlayers.end()) {
        // The old clip is stopped before a player is picked, so its player can serve the new one
        // and no other clip has to be cut for it.
        StopPoolPlayer(*found->second);
        keyedSfxPlayers.erase(found);
    }
    PoolPlayer& player = GetFreePoolPlayer();
    keyedSfxPlayers[key] = &player;
    PlayPoolPlayer(player, clip);
    // The key is dropped by its own playback's end; a later clip under it keeps its entry.
    const Ref<Sound> playback = player.sound;
    Tween::Delay(owner, clip.Seconds(), [this, key, &player, playback] {
        const auto found = keyedSfxPlayers.find(key);
        if (found != keyedSfxPlayers.end() && found->second == &player && player.sound == playback) {
            keyedSfxPlayers.erase(found);
        }
    }).Unscaled();
}

// Cuts keyed and unkeyed pool clips alike; tunes and named effects go on.
void ModeSounds::PlayAudioClipSfxExclusive(const AudioClip& clip) {
    if (!clip || !Live()) return;
    StopAllPoolClips();
    PlayPoolPlayer(GetFreePoolPlayer(), clip);
}

void ModeSounds::StopAudioClipSfx(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        const auto found = keyedSfxPlayers.find(key);
        if (found == keyedSfxPlayers.end()) continue;
        StopPoolPlayer(*found->second);
        keyedSfxPlayers.erase(found);
    }
}

void ModeSounds::StopAllPoolClips() {
    for (PoolPlayer& player : players) StopPoolPlayer(player);
    keyedSfxPlayers.clear();
}

void ModeSounds::PlayAudioClipBgm(const AudioClip& clip, float fadeDuration) {
    if (!clip || !Live()) return;
    if (!isClipBgmPlaying) return StartAudioClipBgmInternal(clip);
    clipFadeTweener.Kill();
    // The fade and its end hold the old sound themselves, so they act on that one and not on
    // whatever `clipBgm` names later.
    const Ref<Sound> old = clipBgm;
    const float from = old ? old->Volume() : 0;
    clipFadeTweener = Tween::Float(owner, from, 0, fadeDuration, [old](float volume) {
                          if (old) old->SetVolume(volume);
                      }).OnComplete(owner, [this, old, clip] {
        if (old) old->Stop();
        isClipBgmPlaying = false;
        StartAudioClipBgmInternal(clip);
    });
}

void ModeSounds::StartAudioClipBgmInternal(const AudioClip& clip) {
    clipBgm = Audio::Play(clip, {.volume = 0, .loop = true});
    isClipBgmPlaying = true;
    clipFadeTweener.Kill();
    const Ref<Sound> playing = clipBgm;
    // With the music off the target is 0: the clip still loops, silently, and counts as playing.
    clipFadeTweener =
        Tween::Float(owner, 0, UserProperty::MusicOn() ? 1.0f : 0.0f, RiseSeconds, [playing](float volume) {
            if (playing) playing->SetVolume(volume);
        });
}

// The clip counts as playing until the fade ends. A tune asked for meanwhile therefore takes the
// fading path and goes on from the volume reached.
void ModeSounds::StopAudioClipBgm(float fadeDuration) {
    if (!Live() || !isClipBgmPlaying) return;
    clipFadeTweener.Kill();
    const Ref<Sound> old = clipBgm;
    clipFadeTweener = Tween::Float(owner, old ? old->Volume() : 0, 0, fadeDuration, [old](float volume) {
                          if (old) old->SetVolume(volume);
                      }).OnComplete(owner, [this, old] {
        if (old) old->Stop();
        isClipBgmPlaying = false;
    });
}

} // namespace tilematch::shell

namespace Match3 {
REGISTER_CLASS(SoundManager);
}

namespace Ziriz2 {
REGISTER_CLASS(SoundManager);
}
