/*
 * Fills a short list with the scores around the player's own, loading them again each time it is
 * enabled or its time span changes.
 */
#include "framework/store/leaderboards/views/UICenterLeaderboard.h"

#include "engine/scene/SceneFields.h"
#include "framework/store/leaderboards/Leaderboard.h"

namespace zelto {

REGISTER_CLASS(UICenterLeaderboard);

Task<> UICenterLeaderboard::Reload() {
    onScoresPreLoad();
    const ScoreList rows =
        co_await Leaderboard::LoadCenterScores(board.leaderboardId, board.timeSpan, maxRow, board.timeForm);
    onScoresLoaded();
    SetList(rows);
}

void UICenterLeaderboard::SetTimeSpan(LeaderboardTimespan timeSpan) {
    board.timeSpan = timeSpan;
    // A list that is switched off needs no load now, since OnEnable reloads it.
    if (GetNode().IsActiveSelf()) Reload();
}

void UICenterLeaderboard::Describe(Fields& f) {
    UIBaseListContainer::Describe(f);
    board.Describe(f);
    f.Optional("maxRow", maxRow);
}

} // namespace zelto
