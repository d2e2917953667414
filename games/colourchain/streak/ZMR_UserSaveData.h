// The colour chain's saved progress: the level to play next, the ladder run to continue, a lost run's prize still to
// pay, and how often each rung was entered.
#pragma once

#include <map>
#include <string>

#include "framework/core/playerdata/BaseUserData.h"

namespace ZMR {

class ZMR_UserSaveData : public zelto::BaseUserData {
public:
    static Ref<ZMR_UserSaveData> Ins();

    void Describe(Fields& f) override;

    // A mode below 0 clears instead. Saves.
    void SaveStreakContinueData(int mode, int currentStreak, int claimedCount, int lastCheckpointStep,
                                int lastCheckpointMoney);
    void ClearStreakContinueData();

    // "2_5".
    static std::string MilestoneKey(int tierIndex, int prizeIndex);
    // Adds 1, saves, and gives the new count.
    int RecordMilestoneEntry(int tierIndex, int prizeIndex);
    int GetMilestoneEntryCount(int tierIndex, int prizeIndex) const;

    int ModeNum = -1;
    int Level = 1;
    bool HasStreakContinueData = false;
    int StreakContinueMode = -1;
    int StreakContinueCurrentStreak = 0;
    int StreakContinueClaimedCount = 0;
    int StreakContinueLastCheckpointStep = -1;
    int StreakContinueLastCheckpointMoney = 0;
    // A lost run's prize, kept with the run's end until it is credited, so a quit before the claim loses nothing.
    int PendingStreakPayout = 0;
    std::map<std::string, int> MilestoneEntryCount;
};

} // namespace ZMR
