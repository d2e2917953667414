// The level list's repeat rule and the two remote lists, "level_segment" and "level_time", as both tile-match modes
// read them.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "games/tilematch/mode/ModeDescriptor.h"

namespace tilematch {

// The place (from 1) in a list of `size` levels that a player at `level` plays: 1..size in order, then the levels
// from `startLevelRepeat` (or from size / 2 + 1 when it lies past the end) to size again and again. A level below 1
// plays as 1 and a repeat start below 1 as 1. 0 for an empty list.
int RepeatedPlace(int level, int size, int startLevelRepeat);

// The level number that a player at `level` loads: the sequence's entry at the repeated place when the sequence is
// not empty, else the place itself, counted over `recordCount` records.
int LevelNumberToLoad(int level, std::span<const int> sequence, int recordCount, int startLevelRepeat);

// "level_time": one entry a level record, the seconds of each whole-number token and -1 for any other token (the
// record keeps its own time).
std::vector<int> ParseLevelTimes(std::string_view text);

// "level_segment": the level numbers in order. A token that is no whole number, or a number outside 1..recordCount,
// logs why and empties the whole sequence.
std::vector<int> ParseLevelSegment(std::string_view text, int recordCount);

// The entry of the "level_time" list that a level reads: by the descriptor, the place of the first record numbered
// `levelNumber` among `recordNumbers`, or the number less one. -1 when it has none.
int LevelTimeEntry(const ModeDescriptor& mode, std::span<const int> recordNumbers, int levelNumber);

// The seconds of a level: the list's entry when it has one that isn't -1, else the record's own.
float LevelTime(const ModeDescriptor& mode, std::span<const int> recordNumbers, int levelNumber,
                std::span<const int> times, float recordTime);

} // namespace tilematch
