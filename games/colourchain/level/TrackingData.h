// The colour chain's per-level counters for the level events: how often each level was started, revived and helped
// by an item. Each report counts, sends and saves.
#pragma once

#include <map>

#include "framework/core/playerdata/BaseUserData.h"

namespace ZMR {

class TrackingData : public zelto::BaseUserData {
public:
    static constexpr const char* GAME_NAME = "zanto_mell_rik";

    static Ref<TrackingData> Ins();
    void Describe(Fields& f) override;

    void UserTrackingPlay(int level);
    void UserTrackingWin(int level, int actionNum) { LevelEnd(level, actionNum, true); }
    void UserTrackingFail(int level, int actionNum) { LevelEnd(level, actionNum, false); }
    void UserTrackingRevive(int level);

    std::map<int, int> lvPlayTracking;
    std::map<int, int> lvContinueTracking;
    std::map<int, int> lvUseItemTracking;

private:
    void LevelEnd(int level, int actionNum, bool win);
};

} // namespace ZMR
