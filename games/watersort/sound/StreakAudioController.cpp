/*
 * Turns moments of the money ladder into clip keys and plays them through WaterSortSound.
 * VoiceRules holds the choices as functions of the run's state, and the Play functions feed them
 * from StreakGameSession and the tier's prizes. The lines go through PlaySfx, which looks the key
 * up for the current mode and says nothing in the standalone water streak.
 */
#include "games/watersort/sound/StreakAudioController.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/features/streak/StreakAudioConfig.h"
#include "app/features/streak/StreakGameSession.h"
#include "app/shell/modes/GameModeController.h"
#include "games/watersort/screens/WaterSortPhase.h"
#include "games/watersort/sound/WaterSortSound.h"

namespace CoreKavo {

using Feature::Streak::StreakGameSession;
using Feature::Streak::StreakPrizeData;

namespace VoiceRules {

int ChallengeNumber(int currentStreak, int prizeCount) {
    if (currentStreak < 0) return 0;
    if (currentStreak + 1 == prizeCount) return 15;
    return std::min(currentStreak + 1, 15);
}

int RuleNumber(int selectedMode) {
    if (selectedMode < 0) return 0;
    if (selectedMode == 1) return 3;
    if (selectedMode == 2 || selectedMode == 3) return 4;
    return 2;
}

std::string VictoryKey(int currentStreak, std::span<const StreakPrizeData> prizes) {
    if (currentStreak < 0 || currentStreak >= static_cast<int>(prizes.size())) return "";
    // Tested before the last rung, so a rung that is both safe and last takes the checkpoint line.
    if (prizes[currentStreak].isHighlighted) return "victory_checkpoint";
    if (currentStreak + 1 == static_cast<int>(prizes.size())) return "victory_final";
    return "victory";
}

std::vector<int> WaitPool(int currentStreak, std::span<const StreakPrizeData> prizes) {
    std::vector<int> safe;
    for (int i = 0; i < static_cast<int>(prizes.size()); ++i) {
        if (prizes[i].isHighlighted) safe.push_back(i);
    }
    // The bounds only make sense for a tier with three safe rungs; otherwise the first pair is
    // used. With safe rungs at 4, 9 and 14, a streak of 3 gives {1, 2}, 4 to 8 gives {3, 4}, and 9
    // or more gives {5, 6}.
    if (safe.size() != 3) return {1, 2};
    if (currentStreak >= safe[1]) return {5, 6};
    if (currentStreak >= safe[0]) return {3, 4};
    return {1, 2};
}

std::string BoosterKey(int type) {
    switch (type) {
        case 0:
            return "item_undo";
        case 1:
            return "item_shuffle";
        case 2:
            return "item_tube";
        default:
            return "item_";
    }
}

int Picker::Pick(const std::string& category, const std::vector<int>& candidates, RandomStream& random) {
    // `candidates` must not be empty. A single one is returned without being remembered, as there
    // is nothing to vary.
    if (candidates.size() == 1) return candidates.front();
    const auto found = lastPickedIndex.find(category);
    const int last = found == lastPickedIndex.end() ? -1 : found->second;
    std::vector<int> pool;
    // With {1, 2, 3} and 2 picked last, the choice is between 1 and 3. -1 stands for no earlier
    // pick, so candidates are expected to be 0 or more.
    std::ranges::copy_if(candidates, std::back_inserter(pool), [last](int candidate) { return candidate != last; });
    // Happens when the candidates all equal the last pick; repeating it is then the only choice.
    if (pool.empty()) pool = candidates;
    const int pick = pool[static_cast<size_t>(random.Range(0, static_cast<int>(pool.size())))];
    lastPickedIndex[category] = pick;
    return pick;
}

} // namespace VoiceRules

namespace StreakAudioController {
namespace {

// One picker for the whole program, so its memory outlasts a scene until ForgetPicks replaces it.
VoiceRules::Picker& Picker() {
    static VoiceRules::Picker picker;
    return picker;
}

constexpr float BgmFadeOut = 0.5f;

std::span<const StreakPrizeData> Prizes() {
    return Feature::Streak::StreakConfig::Ins()->GetPrizes(GameModeEnum::WaterSort, StreakGameSession::selectedMode);
}

} // namespace

void PlaySfx(const std::string& key) {
    if (WaterSortPhase::IsCustomStreak()) return;
    const Feature::Streak::StreakAudioConfig* config = Feature::Streak::StreakAudioConfig::Ins();
    if (!config) return;
    // The key goes along with the clip, so that StopSfx can cut the line by name and the same line
    // played again replaces itself.
    WaterSortSound::PlayAudioClipOneShot(config->GetAudioClip(GameModeController::CurrentMode(), key), key);
}

void ForgetPicks() {
    Picker() = {};
}

void StopSfx(const std::vector<std::string>& keys) {
    WaterSortSound::StopAudioClipSfx(keys);
}

void StopSfx() {
    WaterSortSound::StopAllPoolClips();
}

void PlayBgm(const std::string& key, float fadeDuration) {
    const Feature::Streak::StreakAudioConfig* config = Feature::Streak::StreakAudioConfig::Ins();
    if (!config) return;
    WaterSortSound::PlayAudioClipBgm(config->GetAudioClip(GameModeController::CurrentMode(), key), fadeDuration);
}

void StopBgm() {
    WaterSortSound::StopAudioClipBgm(BgmFadeOut);
}

void CheckPlayIntro() {
    if (GameModeController::CurrentMode() == GameModeEnum::WaterSort) PlaySfx("open_1");
}

void PlayChooseGameMode() {
    // Said only while no tier is chosen, which a negative selectedMode marks.
    if (StreakGameSession::selectedMode < 0) PlaySfx("open_2");
}

void PlayChallengeIntro() {
    PlaySfx("open_3");
}

void PlayIntroRule() {
    if (const int n = VoiceRules::RuleNumber(StreakGameSession::selectedMode)) PlaySfx(fmt::format("rule_{}", n));
}

void PlayBoosterRule() {
    PlaySfx("rule_1");
}

void PlayItem(int itemIndex) {
    PlaySfx(fmt::format("item_{}", itemIndex));
}

void PlayPoint(int point) {
    // Points above 3 share the third line: 5 plays "point_3".
    PlaySfx(fmt::format("point_{}", std::min(point, 3)));
}

void PlayTierIntroMusic() {
    PlaySfx("money_board_appear");
}

void PlayWaitPlay() {
    const auto pool = VoiceRules::WaitPool(StreakGameSession::currentStreak, Prizes());
    // The three pairs share one category. When the run moves on from {1, 2} to {3, 4}, the
    // remembered pick isn't among the new ones, so both are open.
    PlaySfx(fmt::format("wait_{}", Picker().Pick("wait", pool, Random::Effects())));
}

void PlayEnterChallenge() {
    const int n = VoiceRules::ChallengeNumber(StreakGameSession::currentStreak, static_cast<int>(Prizes().size()));
    // 0 means that no run has begun, and nothing is said.
    if (n > 0) PlaySfx(fmt::format("challenge_{}", n));
}

void PlayLevelCheckpoint() {
    PlaySfx("play_checkpoint");
}

void PlayEncourage() {
    // Cuts the time-up line, so that the praise doesn't talk over it.
    WaterSortSound::StopAudioClipSfx({"action_2"});
    PlaySfx(fmt::format("action_1_{}", Picker().Pick("encourage", {1, 2, 3}, Random::Effects())));
}

void PlayTimeUp() {
    PlaySfx("action_2");
}

void PlayBooster(int type) {
    PlaySfx(VoiceRules::BoosterKey(type));
}

void PlayCompleteSegment() {
    PlaySfx("correct");
}

void PlayVictoryMusic() {
    const std::string key = VoiceRules::VictoryKey(StreakGameSession::currentStreak, Prizes());
    // The key is empty when the streak is negative or past the tier's prizes.
    if (!key.empty()) PlaySfx(key);
}

void PlayHandClap() {
    PlaySfx("handclap");
}

void PlayWinReward() {
    PlaySfx("win");
}

void PlayLose() {
    PlaySfx("lose");
}

void PlayFail() {
    PlaySfx("fail");
}

void PlayAdsContinueMusic() {
    PlaySfx("after_ad");
}

void PlayQuit() {
    PlaySfx("quit");
}

void PlayLevelQuitConfirm() {
    // The question takes over from the quit line, which may still be playing.
    WaterSortSound::StopAudioClipSfx({"quit"});
    PlaySfx("sure_1");
}

void PlayFailOrQuitMusic() {
    PlaySfx("fail_bg");
}

void PlayLevelFailConfirm() {
    PlaySfx("sure_2");
}

void PlayQuitMusic() {
    PlaySfx("quit_game");
}

} // namespace StreakAudioController

} // namespace CoreKavo
