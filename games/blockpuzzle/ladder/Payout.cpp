#include "games/blockpuzzle/ladder/Payout.h"

#include <string>

#include "app/shell/leaderboard/CashLeaderboard.h"
#include "app/shell/player/Currencies.h"
#include "games/blockpuzzle/ladder/StreakManager.h"

namespace tevrinquass::Payout {

void PayAndEndRun(int cash, std::string_view source) {
    TQSaveData::Ins()->ClearProgress();
    BoardSaveData::Ins()->ClearAdventure();
    StreakManager::ResetAll();
    Cash::AddValue(cash, std::string(source), "tevrin_quass", true);
    CashLeaderboard::SubmitCash();
}

void PayExtra(int cash, std::string_view source) {
    Cash::AddValue(cash, std::string(source), "tevrin_quass", true);
    CashLeaderboard::SubmitCash();
}

} // namespace tevrinquass::Payout
