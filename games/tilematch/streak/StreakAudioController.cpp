#include "games/tilematch/streak/StreakAudioController.h"

#include "app/features/streak/StreakAudioConfig.h"
#include "app/features/streak/StreakConfig.h"
#include "app/features/streak/StreakGameSession.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"

namespace tilematch::streak {

using Feature::Streak::StreakAudioConfig;
using Feature::Streak::StreakConfig;
using Feature::Streak::StreakGameSession;

StreakAudio& AudioOf(const ShellMode& mode) {
    static StreakAudio triple(kMatch3Shell), pair(kZiriz2Shell);
    return mode.fork == Fork::Triple ? triple : pair;
}

void StreakAudio::PlaySfx(const std::string& key) {
    const AudioClip clip = StreakAudioConfig::Ins()->GetAudioClip(mode.gameMode, key);
    if (!clip) return;
    Ref<Sound>& sound = playing[key];
    if (sound) sound->Stop();
    // Each playback holds its own key: a later one under the key replaces it, never the other way round.
    sound = Audio::Play(clip);
}

void StreakAudio::StopSfx(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        const auto found = playing.find(key);
        if (found == playing.end()) continue;
        if (found->second) found->second->Stop();
        playing.erase(found);
    }
}

void StreakAudio::StopSfx() {
    for (auto& [key, sound] : playing) {
        if (sound) sound->Stop();
    }
    playing.clear();
}

std::vector<std::string> StreakAudio::Sounding() const {
    std::vector<std::string> keys;
    for (const auto& [key, sound] : playing) {
        if (sound) keys.push_back(key);
    }
    return keys;
}

void StreakAudio::PlayChooseGameMode() {
    if (StreakGameSession::selectedMode == StreakGameSession::NoChallenge) PlaySfx("open_2");
}

void StreakAudio::PlayIntroRule() {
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
