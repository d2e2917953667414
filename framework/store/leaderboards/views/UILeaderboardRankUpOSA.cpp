/*
 * Holds the scores for the climb and binds them to recycled rows, leaving up to two blank.
 */
#include "framework/store/leaderboards/views/UILeaderboardRankUpOSA.h"

#include "engine/scene/SceneFields.h"
#include "framework/store/leaderboards/views/LeaderboardViewHolder.h"

namespace zelto {

REGISTER_CLASS(UILeaderboardRankUpOSA);

void UILeaderboardRankUpOSA::SetScores(ScoreList rows) {
    scores = std::move(rows);
    ResetItems(Count(scores));
}

void UILeaderboardRankUpOSA::OnEnable() {
    RecyclingList::OnEnable();
    // The first enabling comes before OnStart, which raises the event itself; without this check
    // it would be raised twice.
    if (isInitialized) onReady();
}

void UILeaderboardRankUpOSA::OnStart() {
    RecyclingList::OnStart();
    isInitialized = true;
    onReady();
}

void UILeaderboardRankUpOSA::BindRow(Node& row, int index) {
    const LeaderboardViewHolder holder(row, index);
    // Read only while binding, so a change shows once the row is bound again.
    if (index == hideIndex1 || index == hideIndex2) {
        holder.SetEmpty();
    } else {
        holder.SetData(scores.at(static_cast<size_t>(index)));
    }
}

} // namespace zelto
