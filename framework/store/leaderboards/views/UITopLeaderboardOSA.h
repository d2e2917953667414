// The best scores of a board, page by page.
#pragma once

#include "framework/store/leaderboards/views/BoardChoice.h"
#include "framework/store/leaderboards/views/PagedScoreList.h"

namespace zelto {

class UITopLeaderboardOSA : public PagedScoreList {
public:
    // These reload a list that is switched on.
    void SetTimeSpan(LeaderboardTimespan timeSpan);
    void SetTimeForm(LeaderboardTimeForm timeForm);

    void Describe(Fields& f) override;

protected:
    Task<std::shared_ptr<ScoreList>> LoadFirstPage() override;
    Task<ScoreList> LoadMoreScores() override;
    bool HasAllScores() const override;

    BoardChoice board;
};

} // namespace zelto
