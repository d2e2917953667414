// Reports the running deal game's results to the daily quests.
#pragma once

#include "games/deal/rules/DealTypes.h"

namespace DealQuests {

// An offer has been answered, or the player has cashed out.
void RoundCompleted();
void CaseOpened();
void FullStreak();
// Of a game of that mode, which may be over.
void Won(int amount, DealMode mode);

} // namespace DealQuests
