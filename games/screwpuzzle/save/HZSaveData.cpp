/*
 * Keeps the player's progress and writes it out through Save. Ins hands out the shared record, and
 * the per-level structs inside its levels map save through Ins as well. Levels come from two bags,
 * made by BuildBags on first need, and GetLevel and SetLevel keep the level field in step with
 * them. The const lookups answer 0 for a missing entry and add nothing to the maps.
 */
#include "games/screwpuzzle/save/HZSaveData.h"

#include "engine/content/Fields.h"
#include "framework/core/playerdata/LocalData.h"
#include "games/screwpuzzle/config/HZConfig.h"

namespace HZ {

REGISTER_CLASS(HZSaveData);

void HZLevelSaveData::Describe(Fields& f) {
    // These strings name the stored fields, so a renamed one would no longer match records already
    // written.
    f.Optional("nStageAttemps", nStageAttemps);
    f.Optional("nAttemps", nAttemps);
}

int HZLevelSaveData::GetAttemps(int stage) const {
    const auto found = nStageAttemps.find(stage);
    return found == nStageAttemps.end() ? 0 : found->second;
}

// Saves the record that Ins returns, not this struct: a change made on a copy would not be stored.
// Callers must work on the entry inside the levels map.
void HZLevelSaveData::SetAttemps(int value) {
    nAttemps = value;
    HZSaveData::Ins()->Save();
}

void HZLevelSaveData::IncreaseAttemps(int stage) {
    ++nStageAttemps[stage];
    HZSaveData::Ins()->Save();
}

void HZLevelSaveData::ResetAttemps(int stage) {
    // Starts at 1, not 0, because the running attempt counts. GetAllStageContinuesInLevel takes
    // that one off again.
    nStageAttemps[stage] = 1;
    HZSaveData::Ins()->Save();
}

void HZWinStreakStepModeSaveData::Describe(Fields& f) {
    f.Optional("step", step);
}

void HZWinStreakStepModeSaveData::SetStep(int value) {
    step = value;
    HZSaveData::Ins()->Save();
}

Ref<HZSaveData> HZSaveData::Ins() {
    return zelto::LocalData::Get<HZSaveData>();
}

void HZSaveData::Describe(Fields& f) {
    BaseUserData::Describe(f);
    f.Optional("totalMatch", totalMatch);
    f.Optional("level", level);
    f.Optional("levelsByDifficulty", levelsByDifficulty);
    f.Optional("levels", levels);
    f.Optional("playModeCounts", playModeCounts);
    f.Optional("playingModeId", playingModeId);
    f.Optional("winStreakStep", winStreakStep);
    f.Optional("isInWinStreak", isInWinStreak);
    f.Optional("boosterQty", boosterQty);
}

void HZSaveData::SetLevelValue(int value) {
    level = value;
    Save();
}

// Settles the count on first use: at level 12 it becomes 11, and a negative level is set to 0
// together with the count. Nothing is saved here. Until it is settled the answer depends on level,
// which GetLevel and SetLevel overwrite.
int HZSaveData::TotalMatch() {
    if (totalMatch < 0) {
        if (level < 0) {
            level = 0;
            totalMatch = 0;
        } else {
            totalMatch = level - 1;
        }
    }
    return totalMatch;
}

void HZSaveData::SetTotalMatch(int value) {
    totalMatch = value;
    Save();
}

void HZSaveData::SetPlayingModeId(int value) {
    // Compares with the old id, so it must come before the assignment. Setting the same id again
    // keeps the step.
    if (value != playingModeId) winStreakStep = 0;
    playingModeId = value;
    Save();
}

void HZSaveData::SetWinStreakStep(int value) {
    winStreakStep = value;
    Save();
}

void HZSaveData::SetIsInWinStreak(bool value) {
    isInWinStreak = value;
    Save();
}

// Works once per record: when the bags exist, loaded or built, it returns at once and a changed
// level list in the config does not reach them here. With no config both bags are built from empty
// lists and a minReplay of 0.
void HZSaveData::BuildBags() {
    if (levelsByDifficulty) return;
    if (level < 0) level = 0;
    const HZConfig* config = HZConfig::Ins();
    const LevelGeneralConfig* levelConfig = config ? config->GetLevelGeneralConfig() : nullptr;
    const int minReplay = levelConfig ? levelConfig->minReplayLevel : 0;
    // The optional must hold a map before the two assignments dereference it.
    levelsByDifficulty.emplace();
    (*levelsByDifficulty)[LevelDifficulty::NORMAL] =
        HZLevelDifficultySaveData(levelConfig ? levelConfig->normalLevels : std::vector<int>{}, level, minReplay);
    (*levelsByDifficulty)[LevelDifficulty::HARD] =
        HZLevelDifficultySaveData(levelConfig ? levelConfig->hardLevels : std::vector<int>{}, level, minReplay);
}

namespace {

int MinReplayLevel() {
    const HZConfig* config = HZConfig::Ins();
    const LevelGeneralConfig* levels = config ? config->GetLevelGeneralConfig() : nullptr;
    return levels ? levels->minReplayLevel : 0;
}

} // namespace

int HZSaveData::GetLevel(bool isHardLevel) {
    BuildBags();
    bool changed = false;
    // The dereference relies on BuildBags having just run.
    level = (*levelsByDifficulty)[isHardLevel ? LevelDifficulty::HARD : LevelDifficulty::NORMAL].GetLevel(
        MinReplayLevel(), Random::Rules(), changed);
    Save();
    return level;
}

void HZSaveData::SetLevel(int value) {
    BuildBags();
    for (LevelDifficulty difficulty : {LevelDifficulty::NORMAL, LevelDifficulty::HARD}) {
        (*levelsByDifficulty)[difficulty].SetLevel(value, MinReplayLevel());
    }
    level = value;
    Save();
}

void HZSaveData::OnWin() {
    // Goes through TotalMatch so that an unsettled -1 is worked out first: at level 12 the count
    // becomes 11 + 1 = 12, not 0.
    totalMatch = TotalMatch() + 1;
    Save();
}

void HZSaveData::OnPlayModeStarted(int playModeId) {
    ++playModeCounts[playModeId];
    Save();
}

int HZSaveData::GetPlayModeCount(int playModeId) const {
    const auto found = playModeCounts.find(playModeId);
    return found == playModeCounts.end() ? 0 : found->second;
}

int HZSaveData::GetLevelAttemps(int value) const {
    const auto found = levels.find(value);
    return found == levels.end() ? 0 : found->second.nAttemps;
}

int HZSaveData::GetStageAttemps(int value, int stage) const {
    const auto found = levels.find(value);
    return found == levels.end() ? 0 : found->second.GetAttemps(stage);
}

void HZSaveData::IncreaseLevelAttemps(int value) {
    HZLevelSaveData& record = levels[value];
    // Cleared before SetAttemps, which already writes the record, so no write holds the new count
    // beside the old stages.
    record.nStageAttemps.clear();
    record.SetAttemps(record.Attemps() + 1);
    Save();
}

void HZSaveData::ResetStageAttemps(int value, int stage) {
    levels[value].ResetAttemps(stage);
    Save();
}

void HZSaveData::IncreaseStageAttemps(int value, int stage) {
    levels[value].IncreaseAttemps(stage);
    Save();
}

int HZSaveData::GetAllStageContinuesInLevel(int value, int stage) const {
    const auto found = levels.find(value);
    if (found == levels.end()) return 0;
    int continues = 0;
    for (const auto& [number, attempts] : found->second.nStageAttemps) {
        // The first attempt at a stage is no continue. With attempts 3, 1 and 2 on stages 1 to 3,
        // asking up to stage 2 gives 2 + 0 = 2, and up to stage 3 gives 3. A stored 0 adds nothing
        // instead of -1.
        if (number <= stage && attempts > 0) continues += attempts - 1;
    }
    return continues;
}

int HZSaveData::GetBoosterQty(BoosterType type) const {
    const auto found = boosterQty.find(type);
    return found == boosterQty.end() ? 0 : found->second;
}

void HZSaveData::SetBoosterQty(BoosterType type, int value) {
    // Takes the new total, not an amount to add.
    boosterQty[type] = value;
    Save();
}

} // namespace HZ
