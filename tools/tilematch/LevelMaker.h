// Makes the triple mode's levels from their numbers: the normal list, the streak records that the ladder's custom
// sequences name, and the 31 daily puzzles. Each is kept only once the level bot clears it with one of its seeds, both
// on the plain tray rules and on the pile of bodies, tapping what the camera sees.
#pragma once

#include <vector>

#include "games/tilematch/config/Match3GameConfig.h"

namespace Match3::LevelMaker {

inline constexpr int kLevels = 120;
inline constexpr int kDays = 31;

// Level 1 lays its objects on the tutorial's points: this many.
inline constexpr int kTutorialObjects = 9;

LevelConfig MakeLevel(int number, int attempt, int tileCount);
DailyPuzzleConfig MakeDaily(int day, int attempt, int tileCount);

// Fills the three lists of `config`, proving each record; false when some record is won by no attempt.
bool MakeAll(Match3GameConfig& config, const std::vector<int>& streakNumbers);

} // namespace Match3::LevelMaker
