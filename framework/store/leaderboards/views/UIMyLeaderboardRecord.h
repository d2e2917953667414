// The player's own row. It loads itself, and is switched off while the player has no score.
#pragma once

#include "engine/core/async/Task.h"
#include "framework/store/leaderboards/views/BoardChoice.h"
#include "framework/store/leaderboards/views/UILeaderboardRecord.h"

namespace zelto {

class UIMyLeaderboardRecord : public UILeaderboardRecord {
public:
    Task<> ReloadScore();
    void SetTimeSpan(LeaderboardTimespan timeSpan);
    void SetTimeForm(LeaderboardTimeForm timeForm);

    void Describe(Fields& f) override;

protected:
    void OnEnable() override;

    BoardChoice board;

private:
    void ShowSelf(bool shown);

    bool isSwitchingItself = false;
    int reloads = 0;
};

} // namespace zelto
