/*
 * Turns moments of play into analytics events. The level, stage, booster use and tutorial
 * functions take a snapshot of the game with Now, build an event, pass it to Send and then offer a
 * console line to LogInfo. The milestone functions and SendBoosterUsedInMilestone go another way:
 * they copy parts of the snapshot into the static fields of StreakGameSession and then call
 * StreakGameTracking. Those fields are shared state, so they are set before the call.
 */
#include "games/screwpuzzle/tracking/TrackingController.h"

#include <string>

#include <fmt/format.h>

#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakGameTracking.h"
#include "app/shell/player/TrackingHandler.h"
#include "app/shell/player/UserSaveData.h"
#include "engine/core/Log.h"
#include "framework/services/analytics/TrackingManager.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/rules/BoosterRules.h"
#include "games/screwpuzzle/rules/TrackingEvents.h"
#include "games/screwpuzzle/save/HZSaveData.h"
#include "games/screwpuzzle/shell/HZManager.h"

namespace HZ::TrackingController {

using Feature::Streak::StreakGameSession;
using Feature::Streak::StreakGameTracking;

namespace {

// The defaults are what gets reported while no gameplay exists: level 0, stage 1 and both steps 0.
struct Where {
    int level = 0;
    int stage = 1;
    int currentStep = 0;
    int midStep = 0;
};

// Returns a copy, so an event and its console line carry the same numbers even if the game moves
// on between them.
Where Now() {
    Where where;
    const Ref<HZManager> manager = HZManager::Ins();
    if (!manager || !manager->GameplayManager()) return where;
    HZGameplay& game = *manager->GameplayManager();
    where.level = game.Level();
    where.stage = game.Stage();
    where.currentStep = game.GetWinStreak().CurrentStep();
    where.midStep = game.GetWinStreak().MidStep();
    return where;
}

// The switch is tested here, after the caller has built its text, so the formatting is paid for
// even while logging is off.
void LogInfo(std::string_view text) {
    // The colour's six digits, RRGGBB, without its alpha.
    if (debugLogEnabled) Log::Info("<color={}>[Tracking] {}</color>", debugLogColor.ToHex().substr(0, 7), text);
}

// Consumes the event: name and parameters are moved onwards. A caller that moves its event in and
// still needs the name has to copy it first.
void Send(TrackedEvent event) {
    zelto::TrackingManager::SendEvent(std::move(event.name), std::move(event.params));
}

} // namespace

void SendLevelStart(int winStreakStep) {
    const Where where = Now();
    ::TrackingHandler::SendLevelStart();
    // The level is the running game's, while the streak step is the one the caller passed, not the
    // snapshot's.
    Send(LevelStartEvent(where.level, winStreakStep));
    LogInfo(fmt::format("hz_level_start: {}, mode {}", where.level, kTrackingMode));
}

void SendLevelEnd(bool isWin, int playTime, int nActions, int winStreakStep) {
    const Where where = Now();
    // Read before anything is sent, so the event and the console line show the same count. The
    // save data is used without a check and must exist by now.
    const int attempts = HZSaveData::Ins()->GetLevelAttemps(where.level);
    ::TrackingHandler::SendLevelEnd();
    Send(LevelEndEvent(where.level, isWin, attempts, playTime, nActions, winStreakStep));
    if (isWin) {
        const Ref<UserSaveData> user = UserSaveData::Ins();
        if (user) {
            ::TrackingHandler::SendLevelAchieved(user->gameCount);
            // Comes after the achieved event, which therefore carries the count before this win:
            // with gameCount at 4 it sends 4. A loss does not raise the count here.
            user->IncrementGameCount();
        }
    }
    LogInfo(fmt::format("hz_level_end: {}, mode {}", where.level, kTrackingMode) +
            (isWin ? ", status: win, attempt_num: " : ", status: lose, attempt_num: ") +
            fmt::format("{}, playtime: {}, action_num: {}", attempts, playTime, nActions));
}

void SendStageStart() {
    const Where where = Now();
    Send(StageStartEvent(where.level, where.stage));
    LogInfo(fmt::format("start_stage: {} - {}, mode {}", where.level, where.stage, kTrackingMode));
}

void SendStageEnd(bool isWin, int playTime, int nActions) {
    const Where where = Now();
    // Attempts are looked up by level and stage together, whereas SendLevelEnd asks by level
    // alone.
    const int attempts = HZSaveData::Ins()->GetStageAttemps(where.level, where.stage);
    Send(StageEndEvent(where.level, where.stage, attempts, isWin, playTime, nActions));
    LogInfo(fmt::format("end_stage: {} - {}, mode {}, isWin: {}, attempt_num: {}, playtime: {}, action_num: {}",
                        where.level, where.stage, kTrackingMode, isWin, attempts, playTime, nActions));
}

void SendBoosterUse(BoosterType type) {
    const Where where = Now();
    TrackedEvent event = BoosterUseEvent(type, where.level);
    // Built before the event is moved into Send, since a moved-from name can no longer be relied
    // on.
    const std::string line = fmt::format("{}: level: {}, mode {}", event.name, where.level, kTrackingMode);
    Send(std::move(event));
    LogInfo(line);
}

void SendBoosterUsedInMilestone(BoosterType type) {
    const Where where = Now();
    StreakGameSession::level = where.level;
    StreakGameSession::currentStreak = where.currentStep;
    StreakGameTracking::SendUseBooster(BoosterName(type));
}

void SendTutorialBegin(int tutorialId) {
    const Where where = Now();
    Send(TutorialBeginEvent(tutorialId, where.level));
    LogInfo(fmt::format("hz_tutorial_begin: level: {}, mode {}", where.level, kTrackingMode));
}

// TutorialController raises its counter on entering a step and reports on leaving it, so the first
// step arrives as 1.
void SendTutorialStep(int tutorialId, int stepIdx) {
    const Where where = Now();
    Send(TutorialStepEvent(tutorialId, where.level, stepIdx));
    LogInfo(fmt::format("hz_tutorial_step: level: {}, mode {}, step {}", where.level, kTrackingMode, stepIdx));
}

void SendTutorialComplete(int tutorialId) {
    const Where where = Now();
    Send(TutorialCompleteEvent(tutorialId, where.level));
    LogInfo(fmt::format("hz_tutorial_complete: level: {}, mode {}", where.level, kTrackingMode));
}

void SendBuyIAPSuccess(std::string_view iapName) {
    TrackedEvent event = BuyIAPSuccessEvent(iapName);
    // The name is copied out before the move. No snapshot is taken here, so a purchase needs no
    // running game to be reported.
    const std::string line = event.name;
    Send(std::move(event));
    LogInfo(line);
}

void SendMilestoneStart(int playModeCount) {
    // Only the level is set for a start; currentStreak is not touched here.
    StreakGameSession::level = Now().level;
    StreakGameTracking::SendStartMilestone(playModeCount);
}

void SendMilestoneContinue(std::string_view loseCause, int playModeCount, int continueQty) {
    const Where where = Now();
    StreakGameSession::level = where.level;
    StreakGameSession::currentStreak = where.currentStep;
    StreakGameTracking::SendContinueMilestone(where.stage, "", loseCause, playModeCount, continueQty);
}

void SendMilestoneEnd(int playModeCount, int itemQtyUsed, int playTime, int actionNum, int continueQty,
                      std::string_view loseCause, bool isWin) {
    const Where where = Now();
    StreakGameSession::level = where.level;
    // The end reports the ladder's mid step as the streak, whereas the continue and booster
    // reports use the current step.
    StreakGameSession::currentStreak = where.midStep;
    StreakGameTracking::SendEndMilestone(playModeCount, itemQtyUsed, playTime, actionNum, continueQty, loseCause,
                                         isWin);
}

} // namespace HZ::TrackingController
