#include "framework/store/leaderboards/views/LeaderboardViewHolder.h"

#include "engine/core/Log.h"

namespace zelto {

LeaderboardViewHolder::LeaderboardViewHolder(Node& root, int itemIndex)
    : itemIndex(itemIndex), ui(root.Get<UILeaderboardRecord>()), canvasGroup(root.Get<CanvasGroup>()) {}

void LeaderboardViewHolder::SetData(const ScoreRow& score) const {
    if (canvasGroup) canvasGroup->SetAlpha(1);
    ui->SetData(score);
}

void LeaderboardViewHolder::SetEmpty() const {
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
    } else {
        Log::Error("CanvasGroup is missing. Add CanvasGroup to SetEmpty for UILeaderboardRecord");
    }
}

} // namespace zelto
