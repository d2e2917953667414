// Which of the ladder's voice lines fits the run: the idle line by the third of the ladder reached, and the
// challenge line of the rung about to be played.
#pragma once

#include "games/blockpuzzle/rules/Types.h"

namespace tevrinquass::LadderVoice {

// 1, 2 or 3: the third of its ladder that the rung lies in. Rungs below the first and above the top count as the
// first third.
int GetCurrentPosOfMilestone(MoneyModeEnum mode, int currentStreak);
// The entry of `count` challenge lines for the rung; the top rung takes the last one. -1 without lines.
int ChallengeIndex(int currentStreak, int maxIndex, int count);

} // namespace tevrinquass::LadderVoice
