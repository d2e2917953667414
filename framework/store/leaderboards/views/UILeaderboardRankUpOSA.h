// The rows that the player climbs past. Two of them can be left blank.
#pragma once

#include "engine/ui/scrolling/RecyclingList.h"
#include "framework/store/leaderboards/LeaderboardScore.h"

namespace zelto {

class UILeaderboardRankUpOSA : public RecyclingList {
public:
    static constexpr int NoRow = -1;

    void SetScores(ScoreList rows);

    int hideIndex1 = NoRow;
    int hideIndex2 = NoRow;
    // At its start, and each time that it is enabled afterwards.
    Event<> onReady;

private:
    void OnEnable() override;
    void OnStart() override;
    void BindRow(Node& row, int index) override;

    ScoreList scores;
    bool isInitialized = false;
};

} // namespace zelto
