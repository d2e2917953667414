// The host's voice over the money ladder: short keyed lines from StreakAudioConfig, variants picked so that a line
// never repeats its last variant. Silent in the standalone water streak.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "app/features/streak/StreakConfig.h"
#include "engine/core/Random.h"

namespace CoreKavo {

namespace VoiceRules {

// The rung's announcement: its number up to 15, and 15 on the last rung; 0 (none) before a run.
int ChallengeNumber(int currentStreak, int prizeCount);
// The tier's rule: 2 free, 3 after an ad, 4 bought; 0 (none) without a tier.
int RuleNumber(int selectedMode);
// "victory_checkpoint" on a safe rung, "victory_final" on the last, else "victory"; empty past the tier.
std::string VictoryKey(int currentStreak, std::span<const Feature::Streak::StreakPrizeData> prizes);
// The waiting lines for where the run stands between the tier's three safe rungs.
std::vector<int> WaitPool(int currentStreak, std::span<const Feature::Streak::StreakPrizeData> prizes);
std::string BoosterKey(int type);

// Variants of one line by category, never the last one picked twice running.
class Picker {
public:
    int Pick(const std::string& category, const std::vector<int>& candidates, RandomStream& random);

private:
    std::map<std::string, int> lastPickedIndex;
};

} // namespace VoiceRules

namespace StreakAudioController {

void PlaySfx(const std::string& key);
void StopSfx(const std::vector<std::string>& keys);
// Every one-shot of the mode, lines or not.
void StopSfx();
// The key's clip as a looping bed under the music; `StopBgm` fades it out in half a second.
void PlayBgm(const std::string& key, float fadeDuration);
void StopBgm();
// The variants picked last are forgotten, as with a new scene.
void ForgetPicks();
void CheckPlayIntro();
void PlayChooseGameMode();
void PlayChallengeIntro();
void PlayIntroRule();
void PlayBoosterRule();
void PlayItem(int itemIndex);
void PlayPoint(int point);
void PlayTierIntroMusic();
void PlayWaitPlay();
void PlayEnterChallenge();
void PlayLevelCheckpoint();
void PlayEncourage();
void PlayTimeUp();
void PlayBooster(int type);
void PlayCompleteSegment();
void PlayVictoryMusic();
void PlayHandClap();
void PlayWinReward();
void PlayLose();
void PlayFail();
void PlayAdsContinueMusic();
void PlayQuit();
void PlayLevelQuitConfirm();
void PlayFailOrQuitMusic();
void PlayLevelFailConfirm();
void PlayQuitMusic();

} // namespace StreakAudioController

} // namespace CoreKavo
