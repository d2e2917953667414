// The rows of a board whose score lies in a window, page by page.
#pragma once

#include "framework/store/leaderboards/views/PagedScoreList.h"

namespace zelto {

class UIRangeLeaderboardOSA : public PagedScoreList {
public:
    UIRangeLeaderboardOSA() { tellsViewUpdates = false; }

    void SetScoreRange(uint64_t min, uint64_t max, bool reloadIfPossible);
    // Does nothing until it has a window.
    void ReloadScores() override;

    void Describe(Fields& f) override;

private:
    Task<std::shared_ptr<ScoreList>> LoadFirstPage() override;
    Task<ScoreList> LoadMoreScores() override;
    bool HasAllScores() const override;

    std::string leaderboardId;
    uint64_t minScore = 0;
    uint64_t maxScore = 0;
};

} // namespace zelto
