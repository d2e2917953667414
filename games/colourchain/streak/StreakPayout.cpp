/*
 * Turns a run's prize into Cash, either at once or through a saved amount that waits to be
 * claimed. PayAndEndRun credits a finished run directly, while LoseAndKeep parks a lost run's
 * prize in pendingPayout and PayPending later credits it. Both crediting paths zero pendingPayout
 * in the same group save as the credit, and submit to the leaderboard once that scope has closed.
 */
#include "games/colourchain/streak/StreakPayout.h"

#include <string>

#include "app/shell/leaderboard/CashLeaderboard.h"
#include "app/shell/player/Currencies.h"
#include "engine/content/Fields.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "games/colourchain/level/SaveData.h"
#include "games/colourchain/streak/StreakGameSession.h"

namespace ZMR {

REGISTER_CLASS(StreakPayoutData);

Ref<StreakPayoutData> StreakPayoutData::Ins() {
    return zelto::LocalData::Get<StreakPayoutData>();
}

void StreakPayoutData::Describe(Fields& f) {
    BaseUserData::Describe(f);
    f.Optional("pendingPayout", pendingPayout);
}

} // namespace ZMR

namespace ZMR::StreakPayout {

namespace {

constexpr const char* kGameName = "zanto_mell_rik";

} // namespace

int ClaimAmount(int money, bool doubled) {
    return doubled ? money * 2 : money;
}

void PayAndEndRun(int cash, std::string_view source) {
    {
        const zelto::LocalData::Together together(
            {zelto::UserCurrency::Ins(), ZMR_UserSaveData::Ins(), StreakPayoutData::Ins()});
        StreakPayoutData::Ins()->pendingPayout = 0;
        StreakPayoutData::Ins()->Save();
        StreakGameSession::ClearSavedContinuation();
        StreakGameSession::ResetAll();
        // A cash of 0 or less still clears the saved run, the session and the kept prize, but adds
        // nothing.
        if (cash > 0) Cash::AddValue(cash, std::string(source), kGameName, true);
    }
    CashLeaderboard::SubmitCash();
}

void LoseAndKeep(int cash) {
    const zelto::LocalData::Together together({ZMR_UserSaveData::Ins(), StreakPayoutData::Ins()});
    StreakPayoutData::Ins()->pendingPayout = cash;
    StreakPayoutData::Ins()->Save();
    // The kept rung is the run's end: its claim ends it, and a restart before the claim pays it without the run.
    StreakGameSession::LoseStreak();
    StreakGameSession::ClearSavedContinuation();
}

int Pending() {
    return StreakPayoutData::Ins()->pendingPayout;
}

int PayPending(std::string_view source) {
    // Copied before the field is zeroed, because the credit and the return value both need it:
    // with 500 kept, the field becomes 0 and 500 is credited and returned.
    const int cash = Pending();
    if (cash <= 0) return 0;
    {
        const zelto::LocalData::Together together({zelto::UserCurrency::Ins(), StreakPayoutData::Ins()});
        StreakPayoutData::Ins()->pendingPayout = 0;
        StreakPayoutData::Ins()->Save();
        Cash::AddValue(cash, std::string(source), kGameName, true);
    }
    CashLeaderboard::SubmitCash();
    return cash;
}

} // namespace ZMR::StreakPayout
