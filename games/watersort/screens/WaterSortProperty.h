// The player's water-sort level and tube skin, and the numbers and labels that the screens and analytics read of it.
#pragma once

#include <string>

namespace CoreKavo {

// The level counts of the settings asset, so that the arithmetic can be asked without one.
struct LevelCounts {
    int levelTutGroup = 4;
    int loopLvFrom = 80;
    int loopLvTo = 100;
    int totalLevels = 150;
};

namespace WaterSortProperty {

// The settings asset's counts, or the defaults without one.
LevelCounts Counts();

// Levels are numbered from 1.
int UserLevel();
void SetUserLevel(int level);
// One up or down, kept within 1 and the level count.
void SetNextLevel();
void SetPreviousLevel();
int UserTubeId();
void SetUserTubeId(int id);
bool IsInTutorial();
std::string MainLevelUI();
std::string IngameLevelUI();

// Past the loop's end, play goes round the loop again.
int GetLevelLoop(int level, const LevelCounts& counts);
// The in-game label: "1.N" inside the tutorial group, else the count from it as a short number.
std::string ConvertToLevelString(int level, const LevelCounts& counts);
// The main screen's label: "1" inside the tutorial group.
std::string MainLevelString(int level, const LevelCounts& counts);
// What analytics report: 1 inside the tutorial group.
int ConvertToLevelInt(int level, const LevelCounts& counts);
int ClampLevel(int level, const LevelCounts& counts);

} // namespace WaterSortProperty

} // namespace CoreKavo
