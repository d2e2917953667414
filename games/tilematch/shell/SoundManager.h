// A matching mode's sounds: its three tunes (home, level, ladder), switched by fading the mixer's music level; its
// effects by name, freely or one at a time; clips on a pool of players, freely, alone or under keys, each key cut by
// the next clip under it and freed by its own playback only; and a looping clip tune with its own fades.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Sound.h"
#include "engine/core/Callback.h"
#include "engine/motion/Tween.h"
#include "games/tilematch/shell/ShellMode.h"

namespace tilematch::shell {

enum class BgmKind { None, Main, Ingame, Streak };

class ModeSounds {
public:
    // Pooled clip players.
    static constexpr int PoolSize = 8;

    explicit ModeSounds(const ShellMode& mode) : mode(mode) {}

    void PlayBGMusic(BgmKind kind);
    void PlayStreakBGMusic();
    // Back to the home's tune on the home screen, else the level's.
    void StopStreakBGMusic();
    // Fades out, then gives the mixer's music level back to the player's switch.
    void StopBGMusic();
    BgmKind Playing() const { return isPlaying ? current : BgmKind::None; }
    // The player of a tune while that tune plays; none for `None` and for a tune that doesn't play. The tunes take
    // turns on one player.
    Ref<Sound> GetBgmPlayer(BgmKind kind) const { return kind != BgmKind::None && kind == Playing() ? music : nullptr; }
    // Moves the music to `decibels` over `seconds` while the player's music is on, as play starts under it.
    void DuckMusic(float decibels, float seconds);

    void PlayOneShot(const std::string& name);
    void PlayOneShot(const std::string& database, const std::string& name);
    void PlayOneShot(const std::string& name, float delay);
    // Cuts the one before.
    Ref<Sound> PlaySoundSfxReturn(const std::string& name);
    void PlaySoundSfx(const std::string& name) { PlaySoundSfxReturn(name); }

    void PlayAudioClipOneShot(const AudioClip& clip, Callback<> onDone);
    void PlayAudioClipOneShot(const AudioClip& clip, const std::string& key);
    void PlayAudioClipSfxExclusive(const AudioClip& clip);
    void StopAudioClipSfx() { StopAllPoolClips(); }
    void StopAudioClipSfx(const std::vector<std::string>& keys);
    void StopAllPoolClips();
    // How many pooled players are playing.
    int ActivePoolClips() const;
    // The keys whose clips still sound.
    std::vector<std::string> SoundingKeys() const;

    void PlayAudioClipBgm(const AudioClip& clip, float fadeDuration);
    void StopAudioClipBgm(float fadeDuration);
    bool IsClipBgmPlaying() const { return isClipBgmPlaying; }

private:
    // One pooled player: its playback, and whether it still counts as busy.
    struct PoolPlayer {
        Ref<Sound> sound;
        bool active = false;
    };

    void FadeOutCurrentBgm(float duration, std::function<void()> then);
    void PlayBGMInternal(BgmKind kind);
    void StopModuleSounds();
    PoolPlayer& GetFreePoolPlayer();
    void PlayPoolPlayer(PoolPlayer& player, const AudioClip& clip);
    static void StopPoolPlayer(PoolPlayer& player);
    void StartAudioClipBgmInternal(const AudioClip& clip);

    const ShellMode& mode;
    Ref<Sound> music;
    BgmKind current = BgmKind::None;
    bool isPlaying = false;
    Tween fadeTweener;
    Ref<Sound> prevSound;
    // The named effects, which a tune's start stops.
    std::vector<Ref<Sound>> effects;
    // In use order: the first is the longest in line.
    std::vector<PoolPlayer*> sfxPool;
    PoolPlayer players[PoolSize];
    std::map<std::string, PoolPlayer*> keyedSfxPlayers;
    Ref<Sound> clipBgm;
    Tween clipFadeTweener;
    bool isClipBgmPlaying = false;
};

ModeSounds& SoundsOf(const ShellMode& mode);

} // namespace tilematch::shell
