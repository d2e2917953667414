/*
 * Counts starts and revives by level number and sends them with the level events. A start raises
 * the play count, a revive raises the continue count, and the end of a level reads the counters
 * without resetting them, so they run on over repeated plays. Each report saves the record after
 * sending.
 */
#include "games/colourchain/level/TrackingData.h"

#include "app/shell/player/TrackingHandler.h"
#include "engine/content/ContainerCodecs.h"
#include "engine/content/Fields.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/services/analytics/TrackingManager.h"

namespace ZMR {

REGISTER_CLASS(TrackingData);

Ref<TrackingData> TrackingData::Ins() {
    return zelto::LocalData::Get<TrackingData>();
}

void TrackingData::Describe(Fields& f) {
    BaseUserData::Describe(f);
    f.Optional("lvPlayTracking", lvPlayTracking);
    f.Optional("lvContinueTracking", lvContinueTracking);
    f.Optional("lvUseItemTracking", lvUseItemTracking);
}

// A level's first play finds no entry; the map creates it as 0 and the increment makes it 1, so
// the number sent includes the play now starting.
void TrackingData::UserTrackingPlay(int level) {
    const int plays = ++lvPlayTracking[level];
    TrackingHandler::SendLevelStart();
    zelto::tracking::TrackingManager::OnLevelStart(level, GAME_NAME, plays);
    Save();
}

void TrackingData::LevelEnd(int level, int actionNum, bool win) {
    // A level that ends without a recorded start counts as played once.
    auto [plays, added] = lvPlayTracking.try_emplace(level, 1);
    // try_emplace adds a zero only where no count exists, so earlier revives and item uses are
    // kept.
    lvContinueTracking.try_emplace(level, 0);
    lvUseItemTracking.try_emplace(level, 0);
    TrackingHandler::SendLevelEnd();
    zelto::tracking::LevelResult result;
    result.win = win;
    result.actionNum = actionNum;
    // These are totals over all plays of the level: two revives spread over three plays report
    // continueNum 2 with play count 3.
    result.continueNum = lvContinueTracking[level];
    result.useItemNum = lvUseItemTracking[level];
    zelto::tracking::TrackingManager::OnLevelEnd(level, GAME_NAME, plays->second, result);
    Save();
}

void TrackingData::UserTrackingRevive(int level) {
    // A revive without a recorded start is taken as part of a first play, as in LevelEnd; an
    // existing count is read unchanged.
    const int plays = lvPlayTracking.try_emplace(level, 1).first->second;
    // Raised before sending, so the first revive reports 1.
    const int revives = ++lvContinueTracking[level];
    zelto::tracking::TrackingManager::SendEvent("level_continue", {{"level", level},
                                                                   {"level_mode", GAME_NAME},
                                                                   {"value", level},
                                                                   {"level_score", 0},
                                                                   {"attempt_num", plays},
                                                                   {"continue_num", revives}});
    Save();
}

} // namespace ZMR
