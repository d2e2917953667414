/*
 * Reads and writes the saved water-sort level and tube skin, and turns a level number into the
 * level to play and the labels to show. The functions that take LevelCounts are plain arithmetic;
 * the others fetch the saved level and Counts() and pass them on.
 */
#include "games/watersort/screens/WaterSortProperty.h"

#include <algorithm>

#include "app/shell/player/UserProperty.h"
#include "framework/core/texts/NumberExt.h"
#include "games/watersort/config/WaterSortConfig.h"

namespace CoreKavo::WaterSortProperty {

LevelCounts Counts() {
    LevelCounts counts;
    if (const WaterSortConfig* config = WaterSortConfig::Ins()) {
        counts.levelTutGroup = config->levelTutGroup;
        counts.loopLvFrom = config->loopLvFrom;
        counts.loopLvTo = config->loopLvTo;
        counts.totalLevels = config->TotalLevels();
    }
    return counts;
}

int UserLevel() {
    // A saved 0 or less reads as level 1.
    return std::max(1, UserProperty::LevelWS());
}

void SetUserLevel(int level) {
    UserProperty::LevelWS.Set(level);
}

int ClampLevel(int level, const LevelCounts& counts) {
    // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when the
    // bounds cross.
    return std::clamp(level, 1, std::max(1, counts.totalLevels));
}

void SetNextLevel() {
    SetUserLevel(ClampLevel(UserLevel() + 1, Counts()));
}

void SetPreviousLevel() {
    SetUserLevel(ClampLevel(UserLevel() - 1, Counts()));
}

int UserTubeId() {
    return UserProperty::TubeId();
}

void SetUserTubeId(int id) {
    UserProperty::TubeId.Set(id);
}

bool IsInTutorial() {
    return UserLevel() <= Counts().levelTutGroup;
}

std::string MainLevelUI() {
    return MainLevelString(UserLevel(), Counts());
}

std::string IngameLevelUI() {
    return ConvertToLevelString(UserLevel(), Counts());
}

int GetLevelLoop(int level, const LevelCounts& counts) {
    if (level <= counts.loopLvTo) return level;
    // Both ends belong to the loop: 80 to 100 is 21 levels, so 101 plays 80, 121 plays 100 and 122
    // plays 80 again. A span of 0 or less would break the modulo, so it falls back to the loop's
    // end.
    const int span = counts.loopLvTo - counts.loopLvFrom + 1;
    if (span <= 0) return counts.loopLvTo;
    return counts.loopLvFrom + (level - counts.loopLvTo - 1) % span;
}

std::string ConvertToLevelString(int level, const LevelCounts& counts) {
    if (level <= counts.levelTutGroup) return "1." + std::to_string(level);
    // The whole tutorial group counts as level 1, so with a group of 4, level 4 reads "1.4" and
    // level 5 reads "2" (5 - 4 + 1).
    return NumberExt::ToShortString(static_cast<int64_t>(level - counts.levelTutGroup + 1), 8, 0);
}

std::string MainLevelString(int level, const LevelCounts& counts) {
    if (level <= counts.levelTutGroup) return "1";
    return NumberExt::ToShortString(static_cast<int64_t>(level - counts.levelTutGroup + 1), 8, 0);
}

int ConvertToLevelInt(int level, const LevelCounts& counts) {
    return level <= counts.levelTutGroup ? 1 : level - counts.levelTutGroup + 1;
}

} // namespace CoreKavo::WaterSortProperty
