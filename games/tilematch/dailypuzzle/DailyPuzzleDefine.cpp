/*
 * Hands a won daily puzzle on to the shared RecordWin, each namespace with the table its own
 * CalendarModeOf returns.
 */
#include "games/tilematch/dailypuzzle/DailyPuzzleDefine.h"

#include "games/tilematch/dailypuzzle/DailyPuzzlePopup.h"

namespace Match3::Feature::DailyPuzzle {

void DailyPuzzleDefine::RecordWin() {
    tilematch::dailypuzzle::RecordWin(CalendarModeOf());
}

} // namespace Match3::Feature::DailyPuzzle

namespace Ziriz2::Feature::DailyPuzzle {

void RecordWin() {
    tilematch::dailypuzzle::RecordWin(CalendarModeOf());
}

} // namespace Ziriz2::Feature::DailyPuzzle
