#include "framework/store/leaderboards/views/PagedScoreList.h"

#include "engine/scene/SceneFields.h"

namespace zelto {

void PagedScoreList::Describe(Fields& f) {
    RecyclingList::Describe(f);
    f.Optional("onScoresPreLoad", onScoresPreLoad);
    f.Optional("onScoresLoaded", onScoresLoaded);
}

void PagedScoreList::ShowNextPage(const ScoreList& page) {
    InsertRows(Count(data), page);
}

void PagedScoreList::ResetRows(ScoreList rows) {
    data = std::move(rows);
    ResetItems(Count(data));
}

void PagedScoreList::InsertRows(int index, const ScoreList& rows) {
    if (rows.empty()) return;
    data.insert(data.begin() + index, rows.begin(), rows.end());
    InsertItems(index, Count(rows));
}

void PagedScoreList::OnEnable() {
    RecyclingList::OnEnable();
    if (isInitialized) ReloadScores();
}

void PagedScoreList::OnStart() {
    RecyclingList::OnStart();
    isInitialized = true;
    ReloadScores();
}

void PagedScoreList::BindRow(Node& row, int index) {
    const LeaderboardViewHolder holder(row, index);
    holder.SetData(data.at(static_cast<size_t>(index)));
    if (tellsViewUpdates) onViewUpdated(holder);
    if (index + 1 == Count(data) && !HasAllScores() && !loadingNewScores.IsRunning() && !pagingFailed) {
        loadingNewScores = LoadNextPage();
    }
}

Task<> PagedScoreList::Reload() {
    const int reload = ++reloads;
    onScoresPreLoad();
    const std::shared_ptr<ScoreList> page = co_await LoadFirstPage();
    if (!page || reload != reloads) co_return;
    source = page;
    ShowFirstPage(*page);
    onScoresLoaded();
}

Task<> PagedScoreList::LoadNextPage() {
    const std::shared_ptr<ScoreList> continued = source;
    ScoreList page;
    try {
        page = co_await LoadMoreScores();
    } catch (...) {
        // A page that fails ends the paging of this list: the next bind would only ask again, and fail again.
        pagingFailed = true;
        throw;
    }
    if (page.empty() || continued != source) co_return;
    // The page's own last row may be in view at once, and must be free to ask for the next.
    loadingNewScores = {};
    ShowNextPage(page);
}

} // namespace zelto
