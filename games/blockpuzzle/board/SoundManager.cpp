#include "games/blockpuzzle/board/SoundManager.h"

#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "app/shell/sound/MixerController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "games/blockpuzzle/data/SaveData.h"
#include "games/blockpuzzle/ladder/StreakProperty.h"
#include "games/blockpuzzle/rules/LadderVoice.h"

namespace tevrinquass::SoundManager {

namespace {

// What plays now, by name, so that a looped or long sound can be stopped.
std::unordered_map<std::string, std::vector<Ref<Sound>>>& Playing() {
    static std::unordered_map<std::string, std::vector<Ref<Sound>>> playing;
    return playing;
}

Ref<Sound> music;
// The challenge line that waits for the checkpoint call before it: stopped with the talk.
Tween pendingChallenge;

} // namespace

void PlaySfx(std::string_view name) {
    const AudioClip clip = AudioClip::Find(Database, name);
    if (!clip) return;
    std::vector<Ref<Sound>>& list = Playing()[std::string(name)];
    std::erase_if(list, [](const Ref<Sound>& sound) { return !sound; });
    // Each sound plays once at a time: a request while it still sounds is let go, not piled on top of it.
    if (!list.empty()) return;
    list.push_back(Audio::Play(clip));
}

void StopSfx(std::string_view name) {
    const auto found = Playing().find(std::string(name));
    if (found == Playing().end()) return;
    for (const Ref<Sound>& sound : found->second) {
        if (sound) sound->Stop();
    }
    Playing().erase(found);
}

namespace {

void StartMusic(std::string_view name, float volume, bool loop) {
    StopInGameMusic();
    const AudioClip clip = AudioClip::Find(Database, name);
    if (!clip) return;
    music = Audio::Play(clip, {.volume = volume, .loop = loop, .group = std::string(Mixer::MusicGroup)});
}

} // namespace

void PlayBGMusic() {
    // Well under the effects.
    StartMusic("BGMusic", 0.3f, true);
}

void PlayMainMenuMusic() {
    PlayMusicIndex(0, true, true);
}

void PlayIngameMusic() {
    PlayMusicIndex(Random::Effects().Range(0, ingameTracks), true, false);
}

namespace {

std::string MusicName(int current, bool isMMN) {
    return isMMN ? std::string("MMN") : fmt::format("ingameTracks{}", current);
}

} // namespace

void PlayMusicIndex(int current, bool isLoop, bool isMMN) {
    StartMusic(MusicName(current, isMMN), 1, isLoop);
}

AudioClip GetAudioClip(int current, bool isMMN) {
    return AudioClip::Find(Database, MusicName(current, isMMN));
}

std::string GetAudioMixerGroup(int current, bool isMMN) {
    const AudioClip clip = GetAudioClip(current, isMMN);
    if (!clip) return {};
    return std::string(clip.IsMusic() ? Mixer::MusicGroup : Mixer::SfxGroup);
}

void PlayWaitInGameplay() {
    PlaySfx("action1");
}

void PlayCorrect() {
    PlaySfx("correct");
}

void StopInGameMusic() {
    if (music) music->Stop();
    music = nullptr;
}

void SetMusicEnabled(bool enabled) {
    if (const auto mixer = MixerController::Ins()) mixer->SetMusicVolume(enabled);
}

void SetSfxEnabled(bool enabled) {
    if (const auto mixer = MixerController::Ins()) mixer->SetSfxVolume(enabled);
}

std::string_view WinGameClip(bool isCheckpoint, bool isBigWin) {
    if (isBigWin) return "victoryFinal";
    return isCheckpoint ? "victoryCheckpoint" : "victoryNormal";
}

void PlayWinGame(bool isCheckpoint, bool isBigWin) {
    PlaySfx(WinGameClip(isCheckpoint, isBigWin));
}

void PlayAdsAppear() {
    PlaySfx("adsAppear");
    // The line is picked from the effects' stream: a voice changes no game.
    PlayVoice(fmt::format("adsAppears{}", Random::Effects().Range(0, adsAppearLines)));
}

void StopAdsAppear() {
    StopSfx("adsAppear");
    for (int i = 0; i < adsAppearLines; ++i) StopVoice(fmt::format("adsAppears{}", i));
}

void PlayEnterMinigame() {
    PlaySfx("startGame");
    PlayVoice("openGames0");
}

void PlayChooseGameModeToBegin() {
    // Not when the menu is about to resume or pay out a run.
    const Ref<TQSaveData> save = TQSaveData::Ins();
    const int streak = StreakProperty::CurrentStreak;
    if (save->HasProgress && (save->MoneyModeEnum != MoneyModeEnum::M500K || streak >= 1)) return;
    if (!save->HasProgress && streak > 0) return;
    PlayVoice("openGames1");
}

void StopEnterMinigame() {
    pendingChallenge.Kill();
    StopSfx("startGame");
    StopVoice("openGames0");
    StopVoice("openGames1");
}

int CompleteLines(MoneyModeEnum mode) {
    switch (mode) {
        case MoneyModeEnum::M500K:
            return 9;
        case MoneyModeEnum::M1M:
            return 12;
        case MoneyModeEnum::M5M:
        case MoneyModeEnum::M10M:
            return 15;
    }
    return 15;
}

void PlayVoice(std::string_view name) {
    const AudioClip clip = AudioClip::Find(VoiceDatabase, name);
    if (!clip) return;
    std::vector<Ref<Sound>>& list = Playing()[std::string(name)];
    std::erase_if(list, [](const Ref<Sound>& sound) { return !sound; });
    if (!list.empty()) return;
    list.push_back(Audio::Play(clip));
}

void StopVoice(std::string_view name) {
    StopSfx(name);
}

namespace {

std::string_view ModeName(MoneyModeEnum mode) {
    switch (mode) {
        case MoneyModeEnum::M500K:
            return "500k";
        case MoneyModeEnum::M1M:
            return "1M";
        case MoneyModeEnum::M5M:
            return "5M";
        case MoneyModeEnum::M10M:
            return "10M";
    }
    return "500k";
}

int RuleIndex(MoneyModeEnum mode) {
    if (mode == MoneyModeEnum::M500K) return 0;
    return mode == MoneyModeEnum::M1M ? 1 : 2;
}

} // namespace

void PlayRuleMode(MoneyModeEnum mode) {
    StopEnterMinigame();
    PlayVoice(fmt::format("mode{}", ModeName(mode)));
}

void PlayIntroRule(MoneyModeEnum mode) {
    PlayVoice(fmt::format("ruleMode{}", RuleIndex(mode)));
}

void PlayBoosterRule() {
    PlayVoice("rule");
}

void PlayChallengeIntro() {
    PlayVoice("openGames2");
}

void PlayItemIntro(int index) {
    PlayVoice(fmt::format("itemIntros{}", ((index % itemIntroLines) + itemIntroLines) % itemIntroLines));
}

void PlayPoint(int index) {
    PlayVoice(fmt::format("points{}", ((index % pointLines) + pointLines) % pointLines));
}

void StopTalkRule() {
    pendingChallenge.Kill();
    for (MoneyModeEnum mode : {MoneyModeEnum::M500K, MoneyModeEnum::M1M, MoneyModeEnum::M5M, MoneyModeEnum::M10M})
        StopVoice(fmt::format("mode{}", ModeName(mode)));
    for (int i = 0; i < 3; ++i) StopVoice(fmt::format("ruleMode{}", i));
    StopVoice("rule");
    StopVoice("openGames2");
}

void PlayChallenge() {
    StopTalkRule();
    const int index = StreakProperty::CurrentStreak;
    const int line = LadderVoice::ChallengeIndex(index, StreakProperty::GetMaxIndex(), challengeLines);
    if (line < 0) return;
    const std::string challenge = fmt::format("challenges{}", line);
    if (!StreakProperty::IsCheckPoint(index)) return PlayVoice(challenge);
    PlayVoice("playRoundCheckpoint");
    const AudioClip call = AudioClip::Find(VoiceDatabase, "playRoundCheckpoint");
    pendingChallenge = Tween::Delay(App, call ? call.Seconds() : 0, [challenge] { PlayVoice(challenge); });
}

int GetCurrentPosOfMilestone() {
    return LadderVoice::GetCurrentPosOfMilestone(StreakProperty::MoneyModeEnum, StreakProperty::CurrentStreak);
}

void PlayWaitInMilestoneView() {
    PlayVoice(fmt::format("waits{}", GetCurrentPosOfMilestone() - 1));
}

void StopWaitInMilestoneView() {
    for (int i = 0; i < 3; ++i) StopVoice(fmt::format("waits{}", i));
}

void PlayCompleteTier(MoneyModeEnum mode, int index) {
    PlaySfx("handClap");
    if (index >= 0 && index < CompleteLines(mode)) PlayVoice(fmt::format("complete{}_{}", ModeName(mode), index));
}

void PlayFail() {
    PlaySfx("fail");
}

void PlayUseBooster(BoosterType type) {
    switch (type) {
        case BoosterType::Bomb:
            PlaySfx("itemBomb");
            break;
        case BoosterType::EraseShape:
            PlaySfx("itemDelete");
            break;
        case BoosterType::Reroll:
            PlaySfx("itemReroll");
            break;
        case BoosterType::OneTile:
            PlaySfx("itemBlock");
            break;
        case BoosterType::None:
            break;
    }
}

} // namespace tevrinquass::SoundManager
