/*
 * Forwards deal results to DailyQuestService with the quest mode number. Round, case and streak
 * reports take the mode from the live GameManager, so they need one.
 */
#include "games/deal/DealQuests.h"

#include "app/features/dailyquests/DailyQuestService.h"
#include "games/deal/GameManager.h"

using Feature::DailyQuest::DailyQuestService;

namespace {

int PlayMode() {
    return GameManager::GetDailyQuestMode(GameManager::Ins()->currentMode);
}

} // namespace

void DealQuests::RoundCompleted() {
    DailyQuestService::RecordMiniGameRoundCompleted(GameModeEnum::Deal, PlayMode());
}

void DealQuests::CaseOpened() {
    DailyQuestService::RecordCasesOpened(GameModeEnum::Deal, PlayMode());
}

void DealQuests::FullStreak() {
    DailyQuestService::RecordFullStreak(GameModeEnum::Deal, PlayMode());
}

// The mode is passed in because a prize may be paid after currentMode has moved on.
void DealQuests::Won(int amount, DealMode mode) {
    DailyQuestService::RecordTotalWinAmount(GameModeEnum::Deal, amount, GameManager::GetDailyQuestMode(mode));
}
