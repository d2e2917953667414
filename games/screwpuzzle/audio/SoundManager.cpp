/*
 * Plays the mode's music and effects and passes the load and exit moments on to MC. Menu and play
 * share a single looping track, told apart only by the mixer's level: stopping the music silences
 * the mixer, and the track itself is released only in OnExitGame. Effects are kept by name so that
 * they can be stopped or restarted later.
 */
#include "games/screwpuzzle/audio/SoundManager.h"

#include <map>
#include <string>

#include "app/shell/player/UserProperty.h"
#include "app/shell/sound/MixerController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"
#include "games/screwpuzzle/audio/MC.h"
#include "games/screwpuzzle/config/HZConfig.h"
#include "games/screwpuzzle/rules/VoiceLines.h"
#include "games/screwpuzzle/shell/HZManager.h"
#include "games/screwpuzzle/tools/Tool.h"

namespace HZ::SoundManager {

namespace {

struct State {
    // The mode's one music track, for the menu and for play.
    Ref<Sound> menuMusic;
    // Holds the latest sound started under each name. The transparent comparison lets a
    // string_view be looked up without building a string.
    std::map<std::string, Ref<Sound>, std::less<>> effects;
};

State& S() {
    static State state;
    return state;
}

void SetMixerMusic(float decibels) {
    if (const Ref<MixerController> mixer = MixerController::Ins()) mixer->SetMusicVolume(decibels);
}

void PlayMusic(float volume) {
    // With music off in the player's settings, neither the level nor the track is touched.
    if (!UserProperty::MusicOn()) return;
    SetMixerMusic(GetAudioMixerVolume(volume));
    State& s = S();
    // A track already started only changes level, so going from menu to play doesn't restart the
    // music.
    if (s.menuMusic) return;
    s.menuMusic = Audio::Play(kDatabase, kMusic);
    if (s.menuMusic) s.menuMusic->SetLoop(true);
}

} // namespace

float GetAudioMixerVolume(float volume) {
    return MixerDecibels(volume);
}

void OnSplashViewShow() {
    MC::OnLoadGame();
}

void OnGameLoadComplete() {
    MC::OnGameLoadComplete();
}

void OnExitGame() {
    // Zero decibels is the neutral level. The mixer belongs to the app and outlives the mode, so a
    // level set or silenced here must not stay behind.
    SetMixerMusic(0);
    State& s = S();
    if (s.menuMusic) s.menuMusic->Stop();
    s.menuMusic = nullptr;
    MC::OnExitGame();
}

void PlayMenuMusic() {
    PlayMusic(HZConfig::Ins()->generalConfig->menuMusicVolume);
}

void PlayGameplayMusic() {
    PlayMusic(HZConfig::Ins()->generalConfig->gameplayMusicVolume);
}

void StopMenuMusic() {
    SetMixerMusic(Mixer::SilentDecibels);
}

void StopGameplayMusic() {
    SetMixerMusic(Mixer::SilentDecibels);
}

void SetMusicVolume(bool on) {
    // Stored before anything is played, because PlayMusic reads this setting and would return
    // early on the old value.
    UserProperty::SetMusicOn(on);
    const Ref<HZManager> manager = HZManager::Ins();
    // Without a manager the menu's level is used.
    const bool menu = !manager || manager->State() == GameState::MENU;
    if (on) {
        menu ? PlayMenuMusic() : PlayGameplayMusic();
    } else {
        menu ? StopMenuMusic() : StopGameplayMusic();
    }
}

bool IsMusicPlaying() {
    const State& s = S();
    // Tells whether the track has been started, so a silenced one counts too.
    return static_cast<bool>(s.menuMusic);
}

void PlaySound(std::string_view name) {
    const Ref<Sound> sound = Audio::Play(kDatabase, name);
    if (sound) sound->SetLoop(false);
    // Stored even when nothing played; StopSound checks for that before stopping.
    S().effects[std::string(name)] = sound;
}

void RepeatSound(std::string_view name) {
    // Stopping first keeps two copies of the same effect from overlapping.
    StopSound(name);
    PlaySound(name);
}

void StopSound(std::string_view name) {
    State& s = S();
    const auto found = s.effects.find(name);
    if (found == s.effects.end()) return;
    if (found->second) found->second->Stop();
    s.effects.erase(found);
}

void PlayShowRewardAdsFinishVfx() {
    // Without the toolbox there is nothing to schedule on, and the sound is left out.
    if (const Ref<Tool> tool = Tool::Ins()) tool->CooldownByTick(1, [] { RepeatSound(onShowAdsCompleteSfx); });
}

} // namespace HZ::SoundManager
