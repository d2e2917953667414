// Reports the running deal game's results to the daily quests.
#pragma once

namespace DealQuests {

// An offer has been answered, or the player has cashed out.
void RoundCompleted();
void CaseOpened();
void FullStreak();
void Won(int amount);

} // namespace DealQuests
