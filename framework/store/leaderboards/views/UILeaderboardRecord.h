// The widget of one leaderboard row. Each of its labels may be left out.
#pragma once

#include "engine/text/Label.h"
#include "framework/core/definitions/records/BaseUIData.h"
#include "framework/store/leaderboards/LeaderboardScore.h"

namespace zelto {

class UILeaderboardRecord : public BaseUIData<ScoreRow> {
public:
    void SetData(const ScoreRow& row) override;
    // Null until a row is bound.
    const ScoreRow& Score() const { return score; }

    void Describe(Fields& f) override;

protected:
    Ref<Label> scoreText;
    Ref<Label> userIdText;
    Ref<Label> nameText;
    Ref<Label> nameNormalText;
    Ref<Label> rankText;

private:
    ScoreRow score;
};

} // namespace zelto
