// The colour chain's saved progress: the next level to play, a generated random level kept until a level is won, the
// ladder run to continue, and how often each ladder rung was entered.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/core/playerdata/BaseUserData.h"
#include "games/colourchain/level/LevelData.h"

namespace ZMR {

class ZMR_UserSaveData : public zelto::BaseUserData {
public:
    static Ref<ZMR_UserSaveData> Ins();
    void Describe(Fields& f) override;

    // One more entry of rung `streak` of ladder `mode`; the count after it. Saves.
    int RecordMilestoneEntry(int mode, int streak);
    int GetMilestoneEntryCount(int mode, int streak) const;

    std::shared_ptr<LevelData> curLevelConfig;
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
