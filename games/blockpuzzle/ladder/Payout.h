// Paying a game: the cash, and the end of what was paid for in the mode's saves, written as one group.
#pragma once

#include <string_view>

namespace tevrinquass::Payout {

// The run ends (no progress, rung 0, no saved board) and `cash` is credited under `source`, all saved together: after a
// kill at any instant the prize and the run's end are both on disk or neither is, so a rung is paid once.
void PayAndEndRun(int cash, std::string_view source);
// A Classic game lost: its saved board goes as its cash is credited, saved together, so a kill before the payout leaves
// the board to be lost and paid again at the next game, and a kill after it pays nothing more.
void PayClassicEnd(int cash, std::string_view source);
// A second payment of the same amount (the x2 of a rewarded ad); the run is already over.
void PayExtra(int cash, std::string_view source);

} // namespace tevrinquass::Payout
