// The daily puzzle chosen on the calendar of either mode: its date and the normal level that a random day plays. It
// lives for the run; the mode's flag that a daily puzzle is being played is the shell's.
#pragma once

#include "engine/core/time/DateTime.h"

namespace Match3::Feature::DailyPuzzle {

struct DailyPuzzleDefine {
    static inline DateTime day;
    static inline int level = 50;

    // A daily puzzle won: its day is marked solved and its coins wait for the currency bar, in one save.
    static void RecordWin();
};

} // namespace Match3::Feature::DailyPuzzle

namespace Ziriz2::Feature::DailyPuzzle {

using Match3::Feature::DailyPuzzle::DailyPuzzleDefine;
// A won daily puzzle of the pair mode: its day is marked solved and its cash credited, in one save.
void RecordWin();

} // namespace Ziriz2::Feature::DailyPuzzle
