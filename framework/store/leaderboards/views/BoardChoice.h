// The board and the period that a view shows.
#pragma once

#include "framework/store/leaderboards/LeaderboardProtocol.h"

namespace zelto {

struct BoardChoice {
    void Describe(Fields& f) {
        f.Optional("leaderboardId", leaderboardId);
        f.Optional("timeSpan", timeSpan);
        f.Optional("timeForm", timeForm);
    }

    std::string leaderboardId;
    LeaderboardTimespan timeSpan = LeaderboardTimespan::AllTime;
    LeaderboardTimeForm timeForm = LeaderboardTimeForm::Current;
};

} // namespace zelto
