// A game's prize is owed in the save from the moment it is decided until it reaches Cash, so that a kill after the
// deal, on the end screen or after the doubling loses nothing; paying clears it in the cash's own save, so that
// nothing is paid twice.
#pragma once

#include "games/deal/rules/DealTypes.h"

namespace DealPrize {

// The game's amount as decided, or as changed since; saved at once (inside a group, with the group).
void Owe(int amount, DealMode mode, bool doubled = false);
bool IsOwed();
// Puts what is owed into Cash and counts the deal as played, as one save. False when nothing is owed.
bool Pay();
// The player left the game: what it had decided is not owed.
void Forgo();

} // namespace DealPrize
