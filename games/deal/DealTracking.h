// The analytics events that mark a deal game's start, rounds and end.
#pragma once

#include <string_view>

namespace DealTracking {

void LevelStart(bool unlockedByAds);
void LevelContinue(int offer);
// `how` is "Round" or "CashOut".
void LevelEnd(std::string_view how, int amount);

} // namespace DealTracking
