// Paying a colour-chain run into Cash. Each credit is written in one group save with the end of what it pays for, so a
// kill at any instant leaves both or neither, and a prize is paid exactly once.
#pragma once

#include <string_view>

#include "framework/core/playerdata/BaseUserData.h"

namespace ZMR {

// A lost run's prize, kept with the run's end until it is credited, so a quit before the claim loses nothing.
class StreakPayoutData : public zelto::BaseUserData {
public:
    static Ref<StreakPayoutData> Ins();
    void Describe(Fields& f) override;

    int pendingPayout = 0;
};

} // namespace ZMR

namespace ZMR::StreakPayout {

// What a claim pays: twice the prize after the rewarded ad.
int ClaimAmount(int money, bool doubled);
// The top rung or a complete resumed run: the cash credited, the saved run, any kept prize and the session cleared.
void PayAndEndRun(int cash, std::string_view source);
// A lost run: back to step 0, with the prize that the loss pays kept in the save until it is claimed.
void LoseAndKeep(int cash);
// The kept prize of a lost run, or 0.
int Pending();
// Credits the kept prize and clears it, together; 0 when nothing was kept.
int PayPending(std::string_view source);

} // namespace ZMR::StreakPayout
