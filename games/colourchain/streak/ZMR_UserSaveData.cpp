/*
 * Stores the saved ladder run and level as named fields, and counts the entries of each rung in a
 * map under a text key made from the ladder and rung numbers.
 */
#include "games/colourchain/streak/ZMR_UserSaveData.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "framework/core/playerdata/LocalData.h"

namespace ZMR {

REGISTER_CLASS(ZMR_UserSaveData);

Ref<ZMR_UserSaveData> ZMR_UserSaveData::Ins() {
    return zelto::LocalData::Get<ZMR_UserSaveData>();
}

void ZMR_UserSaveData::Describe(Fields& f) {
    BaseUserData::Describe(f);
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

namespace {

// The underscore keeps pairs apart: 1 and 12 give 1_12, 11 and 2 give 11_2. The keys are saved, so
// a new format would lose the old counts.
std::string MilestoneKey(int tierIndex, int prizeIndex) {
    return fmt::format("{}_{}", tierIndex, prizeIndex);
}

} // namespace

int ZMR_UserSaveData::RecordMilestoneEntry(int tierIndex, int prizeIndex) {
    // A missing key starts at 0, so the first entry returns 1.
    const int count = ++MilestoneEntryCount[MilestoneKey(tierIndex, prizeIndex)];
    Save();
    return count;
}

int ZMR_UserSaveData::GetMilestoneEntryCount(int tierIndex, int prizeIndex) const {
    // find adds no entry for a rung never entered.
    const auto found = MilestoneEntryCount.find(MilestoneKey(tierIndex, prizeIndex));
    return found == MilestoneEntryCount.end() ? 0 : found->second;
}

} // namespace ZMR
