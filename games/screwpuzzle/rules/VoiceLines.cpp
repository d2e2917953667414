/*
 * Turns game moments into voice line names and a volume into decibels, without playing anything.
 * The two rotating pickers keep their place in the caller's index and bring one that is out of
 * range back to 1.
 */
#include "games/screwpuzzle/rules/VoiceLines.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "games/screwpuzzle/rules/BoosterRules.h"

namespace HZ {

float MixerDecibels(float volume) {
    // The floor also keeps log10 away from 0. Volume 1 gives 0 dB, 0.1 gives -20.
    return volume < 0.01f ? -80.0f : 20.0f * std::log10(volume);
}

std::string StepStartLine(int currentStep, int nSteps) {
    // Tested first, so a ladder of one rung opens with the first line, not the final one.
    if (currentStep == 0) return "First_Challenge";
    if (currentStep + 1 == nSteps) return "Final_Challenge";
    return fmt::format("Challenge_{}", currentStep + 1);
}

int ReachLineRung(int step, int nSteps) {
    return step < 1 || step > nSteps ? -1 : step;
}

std::string BoosterLine(BoosterType type) {
    return fmt::format("booster_{}", BoosterName(type));
}

bool IdleLinePasses(float idleTimeSetting, int draw) {
    // In hundredths of a percent, so that 0.3 passes 30 draws of 100 and not the float's 31.
    const long chance = std::lround(static_cast<double>(idleTimeSetting) * 10000);
    return chance > static_cast<long>(draw) * 100;
}

std::string NextIngameIdleLine(int& index) {
    if (index < 1 || index > nPlayerIdleSfx) index = 1;
    std::string line = fmt::format("Action_1_{}", index);
    index = index % nPlayerIdleSfx + 1;
    return line;
}

std::string NextWaitLine(int& index, int range, int nRanges) {
    if (index < 1 || index > nWinStreakWaitCheckpoint) index = 1;
    // Range -1 of 3 ranges becomes 2, so index 1 gives 1 + 2 × 2 = 5, the line Wait_05.
    if (range < 0) range = std::max(nRanges - 1, 0);
    std::string line = fmt::format("Wait_0{}", index + range * nWinStreakWaitCheckpoint);
    index = index % nWinStreakWaitCheckpoint + 1;
    return line;
}

} // namespace HZ
