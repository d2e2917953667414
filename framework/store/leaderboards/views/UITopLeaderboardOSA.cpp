/*
 * Supplies a paged list with a board's top scores for the chosen time span and form. The setters
 * change the choice and reload, and the base class asks the overrides for the first page and those
 * after it.
 */
#include "framework/store/leaderboards/views/UITopLeaderboardOSA.h"

#include "engine/scene/SceneFields.h"
#include "framework/store/leaderboards/Leaderboard.h"

namespace zelto {

REGISTER_CLASS(UITopLeaderboardOSA);

void UITopLeaderboardOSA::SetTimeSpan(LeaderboardTimespan timeSpan) {
    board.timeSpan = timeSpan;
    // A list that is switched off only keeps the choice, and loads with it when it is next shown.
    if (GetNode().IsActiveSelf()) ReloadScores();
}

void UITopLeaderboardOSA::SetTimeForm(LeaderboardTimeForm timeForm) {
    board.timeForm = timeForm;
    if (GetNode().IsActiveSelf()) ReloadScores();
}

void UITopLeaderboardOSA::Describe(Fields& f) {
    PagedScoreList::Describe(f);
    board.Describe(f);
    f.Action("SetTimeSpan", &UITopLeaderboardOSA::SetTimeSpan);
    f.Action("SetTimeForm", &UITopLeaderboardOSA::SetTimeForm);
}

Task<std::shared_ptr<ScoreList>> UITopLeaderboardOSA::LoadFirstPage() {
    return Leaderboard::LoadTopScores(board.leaderboardId, board.timeSpan, board.timeForm);
}

// Takes the same choice as LoadFirstPage, so that the next rows continue the same board.
Task<ScoreList> UITopLeaderboardOSA::LoadMoreScores() {
    return Leaderboard::LoadMoreScores(board.leaderboardId, board.timeSpan, board.timeForm);
}

bool UITopLeaderboardOSA::HasAllScores() const {
    return Leaderboard::HasAllScores(board.leaderboardId, board.timeSpan, board.timeForm);
}

} // namespace zelto
