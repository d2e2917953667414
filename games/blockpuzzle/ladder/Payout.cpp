/*
 * Credits a prize to the player's cash and clears the saved state it was won with. The two calls
 * that end a game open a Together over the saves they touch, clear and credit inside its scope,
 * and submit to the cash leaderboard once that scope has closed. The extra payment changes cash
 * alone, so it opens no group.
 */
#include "games/blockpuzzle/ladder/Payout.h"

#include <string>

#include "app/shell/leaderboard/CashLeaderboard.h"
#include "app/shell/player/Currencies.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "games/blockpuzzle/data/SaveData.h"
#include "games/blockpuzzle/ladder/StreakManager.h"

namespace tevrinquass::Payout {

void PayAndEndRun(int cash, std::string_view source) {
    {
        const zelto::LocalData::Together together(
            {zelto::UserCurrency::Ins(), TQSaveData::Ins(), BoardSaveData::Ins()});
        TQSaveData::Ins()->ClearProgress();
        BoardSaveData::Ins()->ClearAdventure();
        // The popup may outlast the mode's scene; the run ends with its payment either way.
        if (const Ref<StreakManager> streak = StreakManager::Ins()) {
            // The manager's reset also refreshes StreakGameSession; without a manager, the static
            // run is reset directly.
            streak->ResetAll();
        } else {
            StreakProperty::ResetAll();
        }
        Cash::AddValue(cash, std::string(source), "tevrin_quass", true);
    }
    CashLeaderboard::SubmitCash();
}

void PayClassicEnd(int cash, std::string_view source) {
    {
        const zelto::LocalData::Together together({zelto::UserCurrency::Ins(), BoardSaveData::Ins()});
        BoardSaveData::Ins()->ClearClassic();
        Cash::AddValue(cash, std::string(source), "tevrin_quass", true);
    }
    CashLeaderboard::SubmitCash();
}

void PayExtra(int cash, std::string_view source) {
    Cash::AddValue(cash, std::string(source), "tevrin_quass", true);
    CashLeaderboard::SubmitCash();
}

} // namespace tevrinquass::Payout
