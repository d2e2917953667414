#include "games/blockpuzzle/board/SoundManager.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "app/shell/sound/MixerController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Sound.h"

namespace tevrinquass::SoundManager {

namespace {

// What plays now, by name, so that a looped or long sound can be stopped.
std::unordered_map<std::string, std::vector<Ref<Sound>>>& Playing() {
    static std::unordered_map<std::string, std::vector<Ref<Sound>>> playing;
    return playing;
}

Ref<Sound> music;

} // namespace

void PlaySfx(std::string_view name) {
    const AudioClip clip = AudioClip::Find(Database, name);
    if (!clip) return;
    std::vector<Ref<Sound>>& list = Playing()[std::string(name)];
    std::erase_if(list, [](const Ref<Sound>& sound) { return !sound; });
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

void PlayBGMusic() {
    if (music) return;
    const AudioClip clip = AudioClip::Find(Database, "bgMusic");
    if (!clip) return;
    music = Audio::Play(clip, {.loop = true, .group = "Music"});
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
}

void StopAdsAppear() {
    StopSfx("adsAppear");
}

void PlayEnterMinigame() {
    PlaySfx("enterMinigame");
}

void PlayChooseGameModeToBegin() {
    PlaySfx("chooseGameMode");
}

void PlayCompleteTier() {
    PlaySfx("completeTier");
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
