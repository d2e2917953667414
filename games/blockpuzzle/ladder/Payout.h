// Paying a rung: the cash, and the end of the run in the mode's save.
#pragma once

#include <string_view>

namespace tevrinquass::Payout {

// The run ends (no progress, rung 0, no saved board) and `cash` is credited under `source`. The run's end is written
// first, so a kill between the two writes never pays a rung twice.
void PayAndEndRun(int cash, std::string_view source);
// A second payment of the same amount (the x2 of a rewarded ad); the run is already over.
void PayExtra(int cash, std::string_view source);

} // namespace tevrinquass::Payout
