/*
 * Builds the deal's analytics events from the live GameManager and the player's match count.
 * Continue and end share one set of round parameters, so the controller's mode, round and result
 * must be up to date before a call.
 */
#include "games/deal/DealTracking.h"

#include "app/shell/player/UserProperty.h"
#include "framework/services/analytics/TrackingManager.h"
#include "games/deal/GameManager.h"

using zelto::TrackingManager;

namespace {

Value::Map RoundParameters(std::string_view how, int amount) {
    const GameManager& game = *GameManager::Ins();
    // In round 3, "Round" gives the phase "Round 3" and a continue_num of 3.
    return {{"level", UserProperty::MatchCount()},
            {"level_mode", GameDefine::ModeToLevelMap(game.currentMode)},
            {"phase", fmt::format("{} {}", how, game.gameRound)},
            {"continue_num", game.gameRound},
            {"level_score", amount}};
}

} // namespace

void DealTracking::LevelStart(bool unlockedByAds) {
    std::string levelMode = GameDefine::ModeToLevelMap(GameManager::Ins()->currentMode);
    // An empty level name becomes "ad" without a leading underscore; any other gets "_ad"
    // appended.
    if (unlockedByAds) levelMode += levelMode.empty() ? "ad" : "_ad";
    TrackingManager::SendEvent("level_start", {{"level", UserProperty::MatchCount()}, {"level_mode", levelMode}});
}

void DealTracking::LevelContinue(int offer) {
    TrackingManager::SendEvent("level_continue", RoundParameters("Round", offer));
}

void DealTracking::LevelEnd(std::string_view how, int amount) {
    Value::Map parameters = RoundParameters(how, amount);
    parameters["win"] = GameManager::Ins()->isWin;
    TrackingManager::SendEvent("level_end", parameters);
}
