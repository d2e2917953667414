#include "games/colourchain/level/SaveData.h"

#include "app/features/streak/MilestoneEntries.h"
#include "engine/content/ContainerCodecs.h"
#include "engine/content/Fields.h"
#include "framework/core/playerdata/LocalData.h"

namespace ZMR {

namespace MilestoneEntries = Feature::Streak::MilestoneEntries;

REGISTER_CLASS(ZMR_UserSaveData);

Ref<ZMR_UserSaveData> ZMR_UserSaveData::Ins() {
    return zelto::LocalData::Get<ZMR_UserSaveData>();
}

void ZMR_UserSaveData::Describe(Fields& f) {
    BaseUserData::Describe(f);
    f.Optional("curLevelConfig", curLevelConfig);
    f.Optional("ModeNum", ModeNum);
    f.Optional("Level", Level);
    f.Optional("HasStreakContinueData", HasStreakContinueData);
    f.Optional("StreakContinueMode", StreakContinueMode);
    f.Optional("StreakContinueCurrentStreak", StreakContinueCurrentStreak);
    f.Optional("StreakContinueClaimedCount", StreakContinueClaimedCount);
    f.Optional("StreakContinueLastCheckpointStep", StreakContinueLastCheckpointStep);
    f.Optional("StreakContinueLastCheckpointMoney", StreakContinueLastCheckpointMoney);
    f.Optional("MilestoneEntryCount", MilestoneEntryCount);
}

int ZMR_UserSaveData::RecordMilestoneEntry(int mode, int streak) {
    const int count = MilestoneEntries::Record(MilestoneEntryCount, mode, streak);
    Save();
    return count;
}

int ZMR_UserSaveData::GetMilestoneEntryCount(int mode, int streak) const {
    return MilestoneEntries::Count(MilestoneEntryCount, mode, streak);
}

} // namespace ZMR
