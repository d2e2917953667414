// One cached list of a leaderboard.
#pragma once

#include "engine/core/async/Task.h"
#include "framework/store/leaderboards/LeaderboardProtocol.h"

namespace zelto {

struct LeaderboardData {
    bool Exist() const { return data != nullptr; }
    // The cache's own list; null unless it exists.
    std::shared_ptr<ScoreList> Scores() const {
        return data ? std::shared_ptr<ScoreList>(data, &data->scores) : nullptr;
    }
    ScoreRow PlayerScore() const { return data ? data->playerScore : nullptr; }
    int MaxRange() const { return data ? data->maxRange : LeaderboardDataInternal::UnknownRange; }

    // Null until it is loaded, and again after a submission.
    std::shared_ptr<LeaderboardDataInternal> data;
    // The player's rank at the last centre load. It outlives `data`, so that a climb can be shown.
    int lastRank = 0;
    // The load of the first page, which every caller shares while it runs.
    Task<> requesting;
    ScorePageToken nextPageToken;
};

} // namespace zelto
