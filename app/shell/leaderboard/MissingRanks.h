// Made-up rows for the holes in the service's ranks.
#pragma once

#include "framework/store/leaderboards/LeaderboardScore.h"

// One row for each rank from `firstRank` up to the highest of `rows` that they lack, in rank order. A rank keeps its
// made-up row for the rest of the run. A gap of over 1,000 ranks is left open.
zelto::ScoreList MakeUpMissingRanks(const zelto::ScoreList& rows, int firstRank);
