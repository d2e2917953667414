/*
 * Turns the moments of a streak run into sound keys and plays them through the mode's sound
 * manager. Lines that depend on the run read its tier and streak from StreakGameSession's shared
 * state at the moment of the call, so that state must be set before the cue. The voices outlive
 * the controllers, which is why a component clears the remembered picks when it subscribes to
 * scene loads.
 */
#include "games/tilematch/streak/StreakAudioController.h"

#include "app/features/streak/StreakAudioConfig.h"
#include "app/features/streak/StreakConfig.h"
#include "app/features/streak/StreakGameSession.h"
#include "app/shell/loading/SceneController.h"
#include "app/shell/modes/GameModeController.h"
#include "engine/core/Random.h"
#include "games/tilematch/shell/SoundManager.h"

namespace tilematch::streak {

using Feature::Streak::StreakAudioConfig;
using Feature::Streak::StreakConfig;
using Feature::Streak::StreakGameSession;

// Both voices are built on the first call and last until the program ends, so the returned
// reference can be kept. The fork decides, not the identity of the `mode` passed in.
StreakAudio& AudioOf(const ShellMode& mode) {
    static StreakAudio triple(kMatch3Shell), pair(kZiriz2Shell);
    return mode.fork == Fork::Triple ? triple : pair;
}

void StreakAudio::PlaySfx(const std::string& key) {
    shell::SoundsOf(mode).PlayAudioClipOneShot(StreakAudioConfig::Ins()->GetAudioClip(mode.gameMode, key), key);
}

void StreakAudio::StopSfx(const std::vector<std::string>& keys) {
    shell::SoundsOf(mode).StopAudioClipSfx(keys);
}

void StreakAudio::StopSfx() {
    shell::SoundsOf(mode).StopAllPoolClips();
}

void StreakAudio::PlayBgm(const std::string& key, float fadeDuration) {
    shell::SoundsOf(mode).PlayAudioClipBgm(StreakAudioConfig::Ins()->GetAudioClip(mode.gameMode, key), fadeDuration);
}

void StreakAudio::StopBgm() {
    shell::SoundsOf(mode).StopAudioClipBgm(0.5f);
}

std::vector<std::string> StreakAudio::Sounding() const {
    return shell::SoundsOf(mode).SoundingKeys();
}

// Runs after a scene load, whichever mode is current, so the comparison keeps the other mode's
// voice silent.
void StreakAudio::CheckPlayIntro() {
    if (GameModeController::CurrentMode() == mode.gameMode) PlaySfx("open_1");
}

void StreakAudio::PlayChooseGameMode() {
    if (StreakGameSession::selectedMode == StreakGameSession::NoChallenge) PlaySfx("open_2");
}

void StreakAudio::PlayIntroRule() {
    // No line for the tier means no sound; the enter and victory lines work the same way.
    if (const auto key = RuleLine(StreakGameSession::selectedMode)) PlaySfx(*key);
}

void StreakAudio::PlayWaitPlay() {
    const auto prizes = StreakConfig::Ins()->GetPrizes(mode.gameMode, StreakGameSession::selectedMode);
    const int n =
        PickIndex(lastPickedIndex, "wait", WaitPool(prizes, StreakGameSession::currentStreak), Random::Effects());
    PlaySfx(NumberedKey("wait", n));
}

void StreakAudio::PlayEnterChallenge() {
    const auto prizes = StreakConfig::Ins()->GetPrizes(mode.gameMode, StreakGameSession::selectedMode);
    const auto key = EnterChallengeLine(StreakGameSession::currentStreak, static_cast<int>(prizes.size()));
    if (key) PlaySfx(*key);
}

void StreakAudio::PlayEncourage() {
    // PlaySfx cuts just a clip under its own key, so the time-up line, which has another key, must
    // be stopped by name or both would sound together.
    StopSfx({"action_2"});
    PlaySfx(EncourageLine(PickIndex(lastPickedIndex, "encourage", {1, 2, 3}, Random::Effects())));
}

void StreakAudio::PlaySuperMatch() {
    StopSfx({"action_1", "action_2"});
    PlaySfx("super_match");
}

void StreakAudio::PlayVictoryMusic() {
    const auto prizes = StreakConfig::Ins()->GetPrizes(mode.gameMode, StreakGameSession::selectedMode);
    if (const auto key = VictoryLine(prizes, StreakGameSession::currentStreak)) PlaySfx(*key);
}

void StreakAudio::PlayLevelQuitConfirm() {
    StopSfx({"quit"});
    PlaySfx("sure_1");
}

} // namespace tilematch::streak

namespace tilematch::streak {

void StreakAudioComponent::Subscribe() {
    AudioOf(mode).ForgetPicks();
    scenes = SceneController::Ins();
    // The subscription is keyed by this component, and the kept `scenes` lets Unsubscribe remove
    // it from the same controller. Without a scene controller there is no welcome.
    if (scenes) scenes->onSceneLoaded.Add(this, [this] { AudioOf(mode).CheckPlayIntro(); });
}

void StreakAudioComponent::Unsubscribe() {
    if (scenes) scenes->onSceneLoaded.Remove(Owner(this));
    scenes = {};
}

} // namespace tilematch::streak

namespace Match3 {
REGISTER_CLASS(StreakAudioController);
} // namespace Match3

namespace Ziriz2 {
REGISTER_CLASS(StreakAudioController);
} // namespace Ziriz2
