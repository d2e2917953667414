/*
 * Searches a lesson's steps, from the one in play to the last, for any that holds the board.
 */
#include "tools/drive/bots/ChainLesson.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ZMR {
namespace {

bool StepHoldsTheBoard(const TutorialStepData& step) {
    return step.overlayRaycastTarget || step.Instruction.ShowHandFocus || step.Instruction.ShowFocus;
}

} // namespace

bool LessonHoldsTheBoard(const TutorialLevelData* lesson, int stepInPlay, bool boosterArmed) {
    // Tested first, so a booster armed outside a lesson gives false.
    if (!lesson) return false;
    if (boosterArmed) return true;
    const std::vector<TutorialStepData>& steps = lesson->TutorialStepDatas;
    // A negative step scans from 0; one past the end, say 5 of 3, becomes 3, an empty range that
    // gives false.
    const size_t from = std::min(static_cast<size_t>(std::max(0, stepInPlay)), steps.size());
    return std::any_of(steps.begin() + static_cast<std::ptrdiff_t>(from), steps.end(), StepHoldsTheBoard);
}

} // namespace ZMR
