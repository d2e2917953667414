// Water sort's sound: one background track a screen (home, level, ladder) faded through the music level, the mode's
// effects, and keyed one-shots on a pool of eight, where a newer clip under a key cuts the older one. A track's start,
// and the end of its fade-out, stop what the sound module plays: effects and keyed music, not the one-shots.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Sound.h"
#include "engine/core/Callback.h"
#include "engine/motion/Tween.h"

namespace CoreKavo {

enum class WaterSortBgmEnum { None, Main, Ingame, Streak };

namespace MusicKey {
inline constexpr const char* No_Sound = "No Sound";
inline constexpr const char* ingame_theme_music = "ingame_theme_music";
inline constexpr const char* lobby_theme_music = "lobby_theme_music";
inline constexpr const char* streak_theme_music = "streak_theme_music";
} // namespace MusicKey

namespace SfxKey {
inline constexpr const char* No_Sound = "No Sound";
inline constexpr const char* chain_open = "chain_open";
inline constexpr const char* click = "click";
inline constexpr const char* coin_collect_sfx = "coin_collect_sfx";
inline constexpr const char* coin_spawn_sfx = "coin_spawn_sfx";
inline constexpr const char* key_active = "key_active";
inline constexpr const char* level_complete_sfx = "level_complete_sfx";
inline constexpr const char* level_fail_sfx = "level_fail_sfx";
inline constexpr const char* level_pre_complete_sfx = "level_pre_complete_sfx";
inline constexpr const char* loading_sfx = "loading_sfx";
inline constexpr const char* one_coin_collect_sfx = "one_coin_collect_sfx";
inline constexpr const char* tube_complete_sfx = "tube_complete_sfx";
inline constexpr const char* tube_down_sfx = "tube_down_sfx";
inline constexpr const char* tube_pickup_sfx = "tube_pickup_sfx";
inline constexpr const char* tube_shake = "tube_shake";
inline constexpr const char* tube_shuffle_sfx = "tube_shuffle_sfx";
inline constexpr const char* tube_uncover_sfx = "tube_uncover_sfx";
inline constexpr const char* tube_unlock_sfx = "tube_unlock_sfx";
inline constexpr const char* water_pour1_sfx = "water_pour1_sfx";
inline constexpr const char* water_pour2_sfx = "water_pour2_sfx";
inline constexpr const char* water_pour3_sfx = "water_pour3_sfx";
} // namespace SfxKey

namespace WaterSortSound {

inline constexpr const char* MusicDatabase = "Bgm_WS";
inline constexpr const char* SfxDatabase = "Sfx_WS";
inline constexpr int PoolSize = 8;

void PlayMusic(const std::string& key);
void StopMusic();
Ref<Sound> PlaySfx(const std::string& key);
void PlayBGMusic(WaterSortBgmEnum type);
void PlayStreakBGMusic();
void StopStreakBGMusic(bool resumeInGame);
void StopBGMusic();
WaterSortBgmEnum CurrentBgm();
// The track of that screen while it plays, or none.
Ref<Sound> GetBgmPlayer(WaterSortBgmEnum type);

void PlayAudioClipOneShot(const AudioClip& clip, Callback<> onDone);
void PlayAudioClipOneShot(const AudioClip& clip, const std::string& key);
// Every other one-shot stops first.
void PlayAudioClipSfxExclusive(const AudioClip& clip);
void StopAudioClipSfx();
void StopAudioClipSfx(const std::vector<std::string>& keys);
void StopAllPoolClips();
// A looping clip under the music: a new one fades the playing one out first; each fades in over 1 s to the music
// switch's level.
void PlayAudioClipBgm(const AudioClip& clip, float fadeDuration);
void StopAudioClipBgm(float fadeDuration);
bool IsClipBgmPlaying();
// How many one-shots play now, keyed or not.
int PlayingOneShots();

} // namespace WaterSortSound

} // namespace CoreKavo
