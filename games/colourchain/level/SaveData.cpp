/*
 * Keeps the mode's progress in one user record, fetched through Ins. The methods that change it
 * set their fields first and call Save last, so one call stores a complete change. Describe names
 * the fields that belong to the record.
 */
#include "games/colourchain/level/SaveData.h"

#include <utility>

#include "app/features/streak/MilestoneEntries.h"
#include "engine/content/ContainerCodecs.h"
#include "engine/content/Fields.h"
#include "framework/core/playerdata/LocalData.h"

namespace ZMR {

namespace MilestoneEntries = Feature::Streak::MilestoneEntries;

REGISTER_CLASS(ZMR_UserSaveData);

void ChessSaveData::Describe(Fields& f) {
    f.Optional("row", row);
    f.Optional("col", col);
    f.Optional("type", type);
    f.Optional("color", color);
    f.Optional("moneyValue", moneyValue);
    f.Optional("spriteName", spriteName);
}

Ref<ZMR_UserSaveData> ZMR_UserSaveData::Ins() {
    return zelto::LocalData::Get<ZMR_UserSaveData>();
}

// A new member has to be listed here to be part of the described record, beside what BaseUserData
// describes for itself.
void ZMR_UserSaveData::Describe(Fields& f) {
    BaseUserData::Describe(f);
    f.Optional("curLevelConfig", curLevelConfig);
    f.Optional("ModeNum", ModeNum);
    f.Optional("BoardSaved", BoardSaved);
    f.Optional("Level", Level);
    f.Optional("TicketAmount", TicketAmount);
    f.Optional("MoneyProgress", MoneyProgress);
    f.Optional("Move", Move);
    f.Optional("SavedChesses", SavedChesses);
    f.Optional("HasStreakContinueData", HasStreakContinueData);
    f.Optional("StreakContinueMode", StreakContinueMode);
    f.Optional("StreakContinueCurrentStreak", StreakContinueCurrentStreak);
    f.Optional("StreakContinueClaimedCount", StreakContinueClaimedCount);
    f.Optional("StreakContinueLastCheckpointStep", StreakContinueLastCheckpointStep);
    f.Optional("StreakContinueLastCheckpointMoney", StreakContinueLastCheckpointMoney);
    f.Optional("MilestoneEntryCount", MilestoneEntryCount);
}

// Null empties the slot; ChooseLevel, when handed an empty stored level, generates a new one from
// a template.
void ZMR_UserSaveData::SetCurLevelConfig(std::shared_ptr<LevelData> levelConfig) {
    curLevelConfig = std::move(levelConfig);
    Save();
}

void ZMR_UserSaveData::SaveStreakContinueData(int mode, int currentStreak, int claimedCount, int lastCheckpointStep,
                                              int lastCheckpointMoney) {
    // The other arguments are ignored for a negative mode. The early return matters, as going on
    // would set HasStreakContinueData again.
    if (mode < 0) {
        ClearStreakContinueData();
        return;
    }
    HasStreakContinueData = true;
    StreakContinueMode = mode;
    StreakContinueCurrentStreak = currentStreak;
    StreakContinueClaimedCount = claimedCount;
    StreakContinueLastCheckpointStep = lastCheckpointStep;
    StreakContinueLastCheckpointMoney = lastCheckpointMoney;
    Save();
}

// Puts back the members' initial values. The mode goes to -1 and not 0, because
// SaveStreakContinueData accepts 0 as a mode to continue.
void ZMR_UserSaveData::ClearStreakContinueData() {
    HasStreakContinueData = false;
    StreakContinueMode = -1;
    StreakContinueCurrentStreak = 0;
    StreakContinueClaimedCount = 0;
    StreakContinueLastCheckpointStep = -1;
    StreakContinueLastCheckpointMoney = 0;
    Save();
}

// The key's form is left to MilestoneEntries, so that it is defined in one place.
std::string ZMR_UserSaveData::MilestoneKey(int tierIndex, int prizeIndex) {
    return MilestoneEntries::Key(tierIndex, prizeIndex);
}

// Replaces the earlier snapshot and overwrites the move count. BoardSaved becomes true even for an
// empty list, so the flag, not the list's size, tells whether a board was saved. MoneyProgress is
// left as it is.
void ZMR_UserSaveData::SaveBoard(int moves, std::vector<ChessSaveData> chesses) {
    SavedChesses = std::move(chesses);
    Move = moves;
    BoardSaved = true;
    Save();
}

// Adds to the running total; a negative amount lowers it, as no bound is applied.
void ZMR_UserSaveData::AddMoneyProgress(int64_t amount) {
    MoneyProgress += amount;
    Save();
}

// Builds on the count that SaveBoard set: 12 saved moves and an amount of 5 give 17.
void ZMR_UserSaveData::AddMove(int amount) {
    Move += amount;
    Save();
}

} // namespace ZMR
