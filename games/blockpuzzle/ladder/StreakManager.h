// The mode's side of the money-ladder run: it moves StreakProperty and the saved run together, and mirrors the run
// into the app's StreakGameSession for the ladder popup and the milestone analytics.
#pragma once

#include "games/blockpuzzle/ladder/StreakProperty.h"

namespace tevrinquass::StreakManager {

void StartMode(MoneyModeEnum mode);
void LoadStreakData();
void OnWinGame(PlayMode playMode, bool isInGame);
void OnLoseGame();
void OnGiveUp();
void ResetAll();
bool CheckBigWin();
bool CheckInterAdsCaseWin();
bool CheckInterAdsCaseLose();
void UpdateStreakTrackingParam();
// No Vip, and an interstitial enabled, displayable and loaded.
bool InterstitialMayShow();

} // namespace tevrinquass::StreakManager
