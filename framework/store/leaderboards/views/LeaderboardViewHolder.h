// One visible row of a recycling list of scores.
#pragma once

#include "engine/render/CanvasGroup.h"
#include "framework/store/leaderboards/views/UILeaderboardRecord.h"

namespace zelto {

struct LeaderboardViewHolder {
    LeaderboardViewHolder(Node& root, int itemIndex);

    void SetData(const ScoreRow& score) const;
    // Leaves a gap where the row stands.
    void SetEmpty() const;

    int itemIndex;
    Ref<UILeaderboardRecord> ui;
    Ref<CanvasGroup> canvasGroup;
};

} // namespace zelto
