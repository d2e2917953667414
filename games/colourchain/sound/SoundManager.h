// The colour chain's sounds: the home and play music, the roulette's roll loop, one-shot effects from "Sfx_ZMR", and
// the host's lines from "MC_ZMR", "Sfx_Streak" and "MoneyMode", which keep to the priority rule of `HostVoice` so that
// two lines never talk over each other. Lines marked direct play beside the rule.
#pragma once

#include <string>
#include <string_view>

#include "games/colourchain/play/ChallengeHooks.h"

namespace ZMR::SoundManager {

void PlayBGMusicHome();
void StopBGMusicHome();
void PlayBGMusicIngame();
void StopBGMusicIngame();
// A level starts: the home music stops and the play music starts.
void PlayInGameMusic();
// The roulette's roll: a loop while any column spins. It fades in to full volume, or plays silent with the effects
// switched off.
void PlayLoopingSource();
void StopLoopingSource();

void PlayOneShot(std::string_view sfxName);
void PlayOneShot(std::string_view sfxName, float delay);

// A host line through the priority rule; false when it was dropped.
bool PlayMC(std::string_view database, std::string_view name, int priority);
// A line or an announcement is still talking, or a rewarded ad is on screen.
bool IsMCPlaying();

void PlayEnterMinigame(bool continuationWaits);
void StopEnterMinigame();
// The ladder's announcement for money mode `mode` (0 $500K, 1 $1M, 2 $5M, 3 $10M).
void PlayEnterMilestone(int mode);
void StopRuleRoutine();
void PlayOpen03();
void PlayChallenge(int index, bool isFinal, bool isCheckPoint, bool isFirst);
void PlayUseBooster(BoostType type);
void PlayWinGame(bool isCheckpoint, bool isBigWin);
void PlayLoseGame();
// "Mode_{0}_{1}": money mode + 1 and the rung's milestone.
void PlayMilestoneComplete(int moneyMode, int milestoneValue);
void PlayAdsAppear();
void PlayPoint();
void ResetPointIndex();
void PlayItem();
void ResetItemIndex();
void PlayCombo();
void PlayWaitInMilestoneView(int milestone);
void PlayIdlePrompt();
void PlayLowMoveWarning();
void PlayQuitPopup();
void PlayCorrect();
void PlayWin();
void PlayLose();
void PlaySure();

// The name of the ladder line of rung `milestone` of money mode `mode`: "Mode_1_3".
std::string MilestoneLineName(int moneyMode, int milestoneValue);
// A pick among `count` names that never repeats the last one; `last` is updated.
int NoRepeatPick(int count, int& last, float draw);

} // namespace ZMR::SoundManager
