// The tables that the player pays for: a $10M table with a purchase or with ads, a $1M table with one ad. A table
// bought is owed from the grant of its order to its end screen, and one earned by ads from its unlock to its end
// screen, so that a kill in between leaves it to be played again, unpaid.
#pragma once

#include "games/deal/rules/DealTypes.h"

namespace PaidTables {

bool IsPaid(DealMode mode);
// Started and not ended.
bool IsInPlay(DealMode mode);
// Started and not ended, or bought and not started.
bool IsOwed(DealMode mode);
// The table starts: a purchase not yet spent is spent on it, and it is owed until its end. A $1M table is only ever
// offered for a watched ad, so its every start is paid. Saves.
void Begin(DealMode mode, bool byAds);
// It reached its end screen, or the player left it: nothing of it is owed any more. Saves.
void End(DealMode mode);

} // namespace PaidTables
