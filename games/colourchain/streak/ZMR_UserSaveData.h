// The colour chain's saved progress: the level to play next, the ladder run to continue, and how often each rung was
// entered.
#pragma once

#include <map>
#include <string>

#include "framework/core/playerdata/BaseUserData.h"

namespace ZMR {

class ZMR_UserSaveData : public zelto::BaseUserData {
public:
    static Ref<ZMR_UserSaveData> Ins();

    void Describe(Fields& f) override;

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
    std::map<std::string, int> MilestoneEntryCount;
};

} // namespace ZMR
