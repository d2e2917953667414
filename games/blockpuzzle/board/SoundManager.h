// The mode's sounds, from the "TevrinQuass" sound list. A name that the list lacks plays nothing; the player's music
// and sound switches act through the mixer.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "games/blockpuzzle/rules/Types.h"

namespace tevrinquass::SoundManager {

inline constexpr std::string_view Database = "TevrinQuass";

// The combo sound of each step of a combo, the last one repeating.
inline constexpr std::array<std::string_view, 8> comboScoreFXs{"combo1", "combo2", "combo3", "combo4",
                                                               "combo5", "combo6", "combo7", "combo8"};

void PlaySfx(std::string_view name);
// Stops every playing copy of the named sound.
void StopSfx(std::string_view name);
void PlayBGMusic();
// Kept for the menu and for a choice of in-game tunes; the mode itself plays the one above.
inline constexpr int ingameTracks = 2;
void PlayMainMenuMusic();
void PlayIngameMusic();
void PlayMusicIndex(int current, bool isLoop, bool isMMN);
// The sound and the output group that `PlayMusicIndex` would play through; empty when the sound is missing.
AudioClip GetAudioClip(int current, bool isMMN);
std::string GetAudioMixerGroup(int current, bool isMMN);
// The gameplay's idle reminder and a completed gem goal, for callers outside the flows (which play them directly).
void PlayWaitInGameplay();
void PlayCorrect();
void StopInGameMusic();
void SetMusicEnabled(bool enabled);
void SetSfxEnabled(bool enabled);

// The victory sound: the top rung's, a checkpoint's, or a plain level's.
std::string_view WinGameClip(bool isCheckpoint, bool isBigWin);
void PlayWinGame(bool isCheckpoint, bool isBigWin);
void PlayAdsAppear();
void StopAdsAppear();
void PlayEnterMinigame();
void PlayChooseGameModeToBegin();
void PlayFail();
// The sound of a booster as it is taken up.
void PlayUseBooster(BoosterType type);

// The host's voice over the ladder, from the "TevrinQuassVoice" list. A line that is still playing is not started
// again.
inline constexpr std::string_view VoiceDatabase = "TevrinQuassVoice";
inline constexpr int challengeLines = 15;
inline constexpr int pointLines = 5;
inline constexpr int itemIntroLines = 4;
inline constexpr int adsAppearLines = 3;
// The rungs that each money mode's list of completes voices: 9, 12, 15 and 15.
int CompleteLines(MoneyModeEnum mode);

void PlayVoice(std::string_view name);
void StopVoice(std::string_view name);
void PlayRuleMode(MoneyModeEnum mode);
void PlayIntroRule(MoneyModeEnum mode);
void PlayBoosterRule();
void PlayChallengeIntro();
void PlayItemIntro(int index);
void PlayPoint(int index);
void StopTalkRule();
void StopEnterMinigame();
// The current rung's challenge, after the checkpoint's call on a checkpoint; the top rung has its own line.
void PlayChallenge();
// The idle line of the ladder popup, by the third of the ladder reached.
void PlayWaitInMilestoneView();
// Stops whichever of the ladder popup's idle lines plays.
void StopWaitInMilestoneView();
int GetCurrentPosOfMilestone();
void PlayCompleteTier(MoneyModeEnum mode, int index);

} // namespace tevrinquass::SoundManager
