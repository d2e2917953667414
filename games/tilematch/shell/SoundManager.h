// A matching mode's sounds, a component of the mode's scene: its three tunes (home, level, ladder), switched by fading
// the mixer's music level; its effects by name, freely or one at a time; clips on a pool of players, freely, alone or
// under keys, each key cut by the next clip under it and freed by its own playback only; and a looping clip tune with
// its own fades. A newer one takes the place of the older, which goes with its music; while the mode's scene is not
// loaded, a sound asked for plays nothing.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Sound.h"
#include "engine/core/Callback.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "games/tilematch/shell/ShellMode.h"

namespace tilematch::shell {

enum class BgmKind { None, Main, Ingame, Streak };

class SoundManager;

class ModeSounds {
public:
    // Pooled clip players, unless the scene names another count.
    static constexpr int PoolSize = 8;

    // Silent until a scene's manager gives it its tunes and players.
    explicit ModeSounds(const ShellMode& mode) : mode(mode) {}
    ModeSounds(const ModeSounds&) = delete;
    ModeSounds& operator=(const ModeSounds&) = delete;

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
    friend class SoundManager;

    // One pooled player: its playback, and whether it still counts as busy.
    struct PoolPlayer {
        Ref<Sound> sound;
        bool active = false;
    };

    // The scene's manager, which owns every fade and wait; none while the mode's scene is not loaded.
    bool Live() const { return owner != nullptr; }
    const AudioClip& TuneOf(BgmKind kind) const;
    void InitPool(int size);
    // Everything stopped, and the music level given back to the player's switch when a tune or its fade was on.
    void Shutdown();

    void FadeOutCurrentBgm(float duration, std::function<void()> then);
    void PlayBGMInternal(BgmKind kind);
    void StopModuleSounds();
    PoolPlayer& GetFreePoolPlayer();
    void PlayPoolPlayer(PoolPlayer& player, const AudioClip& clip);
    static void StopPoolPlayer(PoolPlayer& player);
    void StartAudioClipBgmInternal(const AudioClip& clip);

    const ShellMode& mode;
    const Component* owner = nullptr;
    AudioClip bgMain, bgInGame, bgStreak;
    Ref<Sound> music;
    BgmKind current = BgmKind::None;
    bool isPlaying = false;
    Tween fadeTweener;
    Ref<Sound> prevSound;
    // The named effects, which a tune's start stops.
    std::vector<Ref<Sound>> effects;
    // In use order: the first is the longest in line.
    std::vector<PoolPlayer*> sfxPool;
    // Made once, as the manager is made; never resized after.
    std::vector<PoolPlayer> players;
    std::map<std::string, PoolPlayer*> keyedSfxPlayers;
    Ref<Sound> clipBgm;
    Tween clipFadeTweener;
    bool isClipBgmPlaying = false;
};

// The mode's sounds: its scene's manager's, or silent ones while none is loaded.
ModeSounds& SoundsOf(const ShellMode& mode);
// A named effect of the mode whose bank `database` is, played through its sounds, so that a tune's start cuts it.
void PlayEffect(std::string_view database, const std::string& name);

class SoundManager : public Component {
public:
    // The registered manager of the mode; empty while none is.
    static SoundManager* Ins(const ShellMode& mode);
    ModeSounds& Sounds() { return sounds; }

    void Describe(Fields& f) override;

protected:
    explicit SoundManager(const ShellMode& mode) : sounds(mode) {}

private:
    void OnCreate() override;
    void OnDestroy() override;

    ModeSounds sounds;
    int poolSize = ModeSounds::PoolSize;
};

} // namespace tilematch::shell

namespace Match3 {
class SoundManager : public tilematch::shell::SoundManager {
public:
    SoundManager() : tilematch::shell::SoundManager(tilematch::kMatch3Shell) {}
};
} // namespace Match3

namespace Ziriz2 {
class SoundManager : public tilematch::shell::SoundManager {
public:
    SoundManager() : tilematch::shell::SoundManager(tilematch::kZiriz2Shell) {}
};
} // namespace Ziriz2
