// The kinds of chest of the triple mode; the values are the ones its saves and analytics know.
#pragma once

namespace Match3 {

enum class ChestRewardType { STAR, LEVEL, ROOM, FORTUNE, DAILYPUZZLE, LEADERBOARD, DAILYLOGIN, STARDAIlY, BONUS };

} // namespace Match3
