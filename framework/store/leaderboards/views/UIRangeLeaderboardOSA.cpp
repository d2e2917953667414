/*
 * Supplies a paged list with the scores between two bounds. The base class drives the paging
 * through the three loading overrides, which pass the same board and window.
 */
#include "framework/store/leaderboards/views/UIRangeLeaderboardOSA.h"

#include "engine/scene/SceneFields.h"
#include "framework/store/leaderboards/Leaderboard.h"

namespace zelto {

REGISTER_CLASS(UIRangeLeaderboardOSA);

void UIRangeLeaderboardOSA::SetScoreRange(uint64_t min, uint64_t max, bool reloadIfPossible) {
    minScore = min;
    maxScore = max;
    // Before its start the list only stores the window, and the load is left to its first showing.
    if (reloadIfPossible && IsInitialized()) ReloadScores();
}

void UIRangeLeaderboardOSA::ReloadScores() {
    // Two zero bounds mean that no window is set; 0 to 500 is a window, since one bound is enough.
    if (minScore != 0 || maxScore != 0) PagedScoreList::ReloadScores();
}

void UIRangeLeaderboardOSA::Describe(Fields& f) {
    PagedScoreList::Describe(f);
    f.Required("leaderboardId", leaderboardId);
    f.Optional("minScore", minScore);
    f.Optional("maxScore", maxScore);
}

Task<std::shared_ptr<ScoreList>> UIRangeLeaderboardOSA::LoadFirstPage() {
    return Leaderboard::LoadScoresByRange(leaderboardId, minScore, maxScore);
}

Task<ScoreList> UIRangeLeaderboardOSA::LoadMoreScores() {
    return Leaderboard::LoadMoreScoresByRange(leaderboardId, minScore, maxScore);
}

bool UIRangeLeaderboardOSA::HasAllScores() const {
    return Leaderboard::HasAllScoresByRange(leaderboardId, minScore, maxScore);
}

} // namespace zelto
