// A recycling list of scores that reloads whenever it is shown, and asks for the next page at its last row.
#pragma once

#include "engine/core/async/Task.h"
#include "engine/ui/scrolling/RecyclingList.h"
#include "framework/store/leaderboards/views/LeaderboardViewHolder.h"

namespace zelto {

class PagedScoreList : public RecyclingList {
public:
    virtual void ReloadScores() { Reload(); }
    const ScoreList& Scores() const { return data; }

    Signal<> onScoresPreLoad;
    // Not raised when the first page fails; the rows then stay as they were.
    Signal<> onScoresLoaded;
    Event<const LeaderboardViewHolder&> onViewUpdated;

    void Describe(Fields& f) override;

protected:
    virtual Task<std::shared_ptr<ScoreList>> LoadFirstPage() = 0;
    virtual Task<ScoreList> LoadMoreScores() = 0;
    virtual bool HasAllScores() const = 0;

    // The page is the cache's own list.
    virtual void ShowFirstPage(ScoreList& page) { ResetRows(page); }
    virtual void ShowNextPage(const ScoreList& page);
    void ResetRows(ScoreList rows);
    void InsertRows(int index, const ScoreList& rows);

    bool IsInitialized() const { return isInitialized; }
    void OnEnable() override;
    void OnStart() override;
    void BindRow(Node& row, int index) override;

    // Whether binding a row raises onViewUpdated; a score window's list doesn't.
    bool tellsViewUpdates = true;

private:
    Task<> Reload();
    Task<> LoadNextPage();

    ScoreList data;
    // The cached list that the rows came from.
    std::shared_ptr<ScoreList> source;
    Task<> loadingNewScores;
    bool pagingFailed = false;
    int reloads = 0;
    bool isInitialized = false;
};

} // namespace zelto
