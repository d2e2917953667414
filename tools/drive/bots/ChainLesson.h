// Which colour chain levels the bot leaves to the player: those whose lesson, from the step in play on, holds the
// board.
#pragma once

#include "games/colourchain/tutorial/TutorialConfig.h"

namespace ZMR {

// Whether the lesson in play (null on a level without one) lets only its own move through from `stepInPlay` on: a step
// whose box takes every touch but its own, or whose focus frame leaves only the button it teaches, is still to come;
// or the lesson has armed a booster, which takes the next tap on a piece whatever the bot would draw.
bool LessonHoldsTheBoard(const TutorialLevelData* lesson, int stepInPlay, bool boosterArmed);

} // namespace ZMR
