// Water sort's side of the money-ladder run: it keeps the saved run (WaterSortStreakSaveData) and the app's
// StreakGameSession in step, starts tiers with their boosters, takes rungs, settles a run into Cash and goes home.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace Feature::Streak {
class StreakPopup;
}

namespace CoreKavo {

namespace StreakRules {

// A tier's start stock: one number for all three boosters, or three for undo, shuffle and tube; any other count, or a
// piece that is no whole number, changes nothing.
std::optional<std::array<int, 3>> ParseBoosterValues(std::string_view text);
// Whether the interstitial follows this win: the remote list of won-level counts of the tier holds the rungs climbed
// before it plus one. Only the free (0) and the rewarded-ad (1) tiers have a list.
bool ShowAdsAfterWin(int selectedMode, int currentStreak, const std::vector<int>& freeSteps,
                     const std::vector<int>& rewardedSteps);

} // namespace StreakRules

namespace StreakManager {

inline constexpr const char* FreeStepsKey = "minigame_interstitial_ads_streak_1";
inline constexpr const char* FreeStepsDefault = "3 6 9";
inline constexpr const char* RewardedStepsKey = "minigame_interstitial_ads_streak_2";
inline constexpr const char* RewardedStepsDefault = "4 8 10 12";

void StartMode(int mode);
void LoadStreakData();
std::string GetStreakName(int mode);
void CompleteCurrentTier();
// Pays the last safe rung climbed through the claim popup, or shows the you-lose popup when none was climbed.
void ClaimCurrentThreshold(bool autoAddMoney);
// What the claim would pay if the run ended now: the last safe rung climbed, or 0 before any.
int SafeMoney();
// Reads each tier's rung list when it is first needed and keeps it until the mode's scene loads again.
bool CheckShowAds();
void ForgetAdSteps();
void ResetStreak();
void BackToHome();
// Both ladder states of a won level: take the rung and claim at the top, or take it and play on.
void ShowCompleteStreak();
// The same ladder, whose continue takes the rung and then runs `onContinue` in place of the next level.
void DoCompleteTier(Callback<> onContinue);
void ShowFailStreak();
// The intro state, whose play starts the level.
Ref<Feature::Streak::StreakPopup> ShowLadder();

// The claim's payout: the cash and the run's end in the save are one group save, so a kill at any moment leaves both
// or neither and a rung is paid once.
void PayAndEndRun(int cash, const std::string& source);

} // namespace StreakManager

} // namespace CoreKavo
