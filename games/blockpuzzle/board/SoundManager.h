// The mode's sounds, from the "TevrinQuass" sound list. A name that the list lacks plays nothing; the player's music
// and sound switches act through the mixer.
#pragma once

#include <array>
#include <string_view>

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
void PlayCompleteTier();
void PlayFail();
// The sound of a booster as it is taken up.
void PlayUseBooster(BoosterType type);

} // namespace tevrinquass::SoundManager
