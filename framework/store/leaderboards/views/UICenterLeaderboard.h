// The few rows around the player's own.
#pragma once

#include "engine/core/async/Task.h"
#include "framework/store/leaderboards/views/BoardChoice.h"
#include "framework/store/leaderboards/views/UILeaderboardRecord.h"
#include "framework/ui/lists/UIBaseListContainer.h"

namespace zelto {

class UICenterLeaderboard : public UIBaseListContainer<ScoreRow, UILeaderboardRecord> {
public:
    Task<> Reload();
    void SetTimeSpan(LeaderboardTimespan timeSpan);

    Event<> onScoresPreLoad;
    // Before the rows are bound.
    Event<> onScoresLoaded;

    void Describe(Fields& f) override;

private:
    void OnEnable() override { Reload(); }

    BoardChoice board;
    int maxRow = 5;
};

} // namespace zelto
