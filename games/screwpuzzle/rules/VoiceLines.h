// The host's plain rules: which line each moment speaks, the idle lines' chance and rotation, and the music mixer's
// loudness in decibels.
#pragma once

#include <string>

#include "games/screwpuzzle/rules/Types.h"

namespace HZ {

// A linear volume as the mixer takes it: -80 dB below 0.01.
float MixerDecibels(float volume);

// The line at a level's start on a ladder of `nSteps` rungs.
std::string StepStartLine(int currentStep, int nSteps);
// The rung (from 1) whose reach line plays, -1 for none.
int ReachLineRung(int step, int nSteps);
std::string BoosterLine(BoosterType type);

// An idle line plays when the idle setting × 100 beats the draw from 0 to 99.
bool IdleLinePasses(float idleTimeSetting, int draw);

// "Action_1_1" to "Action_1_3" in turn; `index` runs 1, 2, 3, 1...
std::string NextIngameIdleLine(int& index);
inline constexpr int nPlayerIdleSfx = 3;

// Two waits per checkpoint range in turn; `index` runs 1, 2, 1... Past the last checkpoint the range is -1: that
// step is in the last range, whose lines are the last authored.
std::string NextWaitLine(int& index, int range, int nRanges);
inline constexpr int nWinStreakWaitCheckpoint = 2;

} // namespace HZ
