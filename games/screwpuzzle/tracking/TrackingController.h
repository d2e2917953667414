// The screw puzzle's analytics: the stage flow, the boosters, the tutorial and the menu report their moments here,
// and each goes to the app's analytics hub as a named event; the run's events go through the streak tracker.
#pragma once

#include <string_view>

#include "engine/core/maths/Color.h"
#include "games/screwpuzzle/rules/Types.h"

namespace HZ::TrackingController {

// Every event is also written to the console while this is on.
inline bool debugLogEnabled = false;
// The colour of those lines.
inline Color debugLogColor{0, 1, 0, 1};

void SendLevelStart(int winStreakStep);
void SendLevelEnd(bool isWin, int playTime, int nActions, int winStreakStep);
void SendStageStart();
void SendStageEnd(bool isWin, int playTime, int nActions);
void SendBoosterUse(BoosterType type);
void SendBoosterUsedInMilestone(BoosterType type);
void SendTutorialBegin(int tutorialId);
void SendTutorialStep(int tutorialId, int stepIdx);
void SendTutorialComplete(int tutorialId);
void SendBuyIAPSuccess(std::string_view iapName);
void SendMilestoneStart(int playModeCount);
void SendMilestoneContinue(std::string_view loseCause, int playModeCount, int continueQty);
void SendMilestoneEnd(int playModeCount, int itemQtyUsed, int playTime, int actionNum, int continueQty,
                      std::string_view loseCause, bool isWin);

} // namespace HZ::TrackingController
