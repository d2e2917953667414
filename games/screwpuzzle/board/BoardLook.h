// How a stage's board is drawn: the holes as sunk rings, the plates in their shape's picture tinted by material with a
// ring at each of their holes, and the screws' heads on top; a lifted screw stands out above its hole.
#pragma once

#include "games/screwpuzzle/board/StageBoard.h"

namespace HZ {

void DressBoard(const StageBoard& board, const ChildLevelConfig& record, const HZConfig& config);
// A hole's ad has been watched: its lock goes.
void ShowUnlocked(const StageBoard& board, int hole);
// Raises or lowers the screw in the hole; nothing for an empty hole or -1.
void ShowLifted(const StageBoard& board, int hole, bool up);

} // namespace HZ
