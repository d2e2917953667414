/*
 * Loads the player's own score into this row and switches the row on or off by the result.
 * Enabling it or changing its board settings starts a load, and the newest load wins.
 */
#include "framework/store/leaderboards/views/UIMyLeaderboardRecord.h"

#include "engine/scene/SceneFields.h"
#include "framework/store/leaderboards/Leaderboard.h"

namespace zelto {

REGISTER_CLASS(UIMyLeaderboardRecord);

Task<> UIMyLeaderboardRecord::ReloadScore() {
    const int reload = ++reloads;
    ShowSelf(Leaderboard::HaveMyScore(board.leaderboardId, board.timeSpan, board.timeForm));
    const ScoreRow row = co_await Leaderboard::LoadMyScore(board.leaderboardId, board.timeSpan, board.timeForm);
    // If a second load starts during the first, reloads is 2 while this one holds 1, so the older
    // answer is dropped.
    if (reload != reloads) co_return;
    ShowSelf(row != nullptr);
    if (row) SetData(row);
}

void UIMyLeaderboardRecord::SetTimeSpan(LeaderboardTimespan timeSpan) {
    board.timeSpan = timeSpan;
    ReloadScore();
}

void UIMyLeaderboardRecord::SetTimeForm(LeaderboardTimeForm timeForm) {
    board.timeForm = timeForm;
    ReloadScore();
}

void UIMyLeaderboardRecord::Describe(Fields& f) {
    UILeaderboardRecord::Describe(f);
    board.Describe(f);
}

void UIMyLeaderboardRecord::OnEnable() {
    if (!isSwitchingItself) ReloadScore();
}

void UIMyLeaderboardRecord::ShowSelf(bool shown) {
    // SetActive can run OnEnable, which would otherwise start another load from within this one.
    isSwitchingItself = true;
    SetActive(shown);
    isSwitchingItself = false;
}

} // namespace zelto
