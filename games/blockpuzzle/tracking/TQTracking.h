// What the mode reports of its ladder runs: a rung started, continued and ended, a booster used, a mode bought.
#pragma once

#include <string_view>

namespace tevrinquass::TrackingHandler {

void SendStartMilestone();
void SendContinueMilestone(int phase, std::string_view itemUsed, std::string_view loseCause);
void SendEndMilestone(int playTime, std::string_view loseCause, bool win);
void SendUseBooster(std::string_view itemUsed);
// "5M" or "10M".
void SendBuyIAPSuccess(std::string_view name);

} // namespace tevrinquass::TrackingHandler
