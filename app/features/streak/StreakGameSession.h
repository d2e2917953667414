// The cash-streak run in progress. Nothing here is saved: each mini-game keeps its own record and copies it in.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "app/features/streak/StreakConfig.h"

namespace Feature::Streak {

struct StreakGameSession {
    static constexpr int NoChallenge = -1;

    static void StartMode(int mode);
    static void ResetAll();
    static void OnWinLevel(int prize);
    // Back to the lowest rung of the same tier.
    static void LoseStreak();

    // The selected tier's rungs, under the game mode that is active now.
    static std::span<const StreakPrizeData> Prizes();
    // The index of the top rung.
    static int GetMaxStep();
    // The rung that is paid if the run ends now, or null: the highest safe one climbed, where the lowest rung counts
    // as safe. Giving up pays the last one climbed, safe or not.
    static const StreakPrizeData* GetCurrentThreshold(bool isGiveUp = false);

    // For analytics: one of StreakTrackingDefine's mode words, and the number of the level being played.
    static inline std::string gameMode;
    static inline int level = 0;

    // The tier's index.
    static inline int selectedMode = NoChallenge;
    // The rung being played, which is also the number climbed.
    static inline int currentStreak = 0;
    static inline int claimedCount = 0;
    static inline int64_t totalClaimedCash = 0;
};

} // namespace Feature::Streak
