/*
 * Turns water sort's game events into analytics calls, adding the level number, the mode and the
 * attempt count where an event needs them. OnLevelStart must come before OnLevelComplete, because
 * it counts the attempt and sets the start time that the play time is measured from. The level
 * events also notify app-wide handlers.
 */
#include "games/watersort/tracking/TrackingHandler.h"

#include <cmath>
#include <exception>

#include "app/shell/connectivity/InternetGate.h"
#include "app/shell/player/TrackingHandler.h"
#include "app/shell/player/UserSaveData.h"
#include "engine/core/time/Time.h"
#include "framework/services/analytics/TrackingManager.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/rules/GameLog.h"
#include "games/watersort/screens/WaterSortProperty.h"
#include "games/watersort/tracking/GameTrackingKey.h"
#include "games/watersort/tracking/WaterSortSaveData.h"

namespace CoreKavo::TrackingHandler {
namespace {

using zelto::TrackingManager;

// Unscaled time of the last level start, so game pauses or slow motion don't change the measured
// play time.
float startTime = 0;

int LevelNumber(int level) {
    return WaterSortProperty::ConvertToLevelInt(level, WaterSortProperty::Counts());
}

} // namespace

void OnLevelStart() {
    const int level = LevelNumber(WaterSortProperty::UserLevel());
    // Counted before the attempt number is read below, so the start event includes this attempt.
    SaveData::WaterSortSaveData::Ins()->AddLevelAttempt(level);
    ::TrackingHandler::SendLevelStart();
    TrackingManager::OnLevelStart(level, WaterSortMode, SaveData::WaterSortSaveData::Ins()->GetLevelAttemptNum(level));
    startTime = Time::UnscaledNow();
}

void OnLevelComplete(int subLevel) {
    try {
        // subLevel lets a caller report an earlier level than the user's present one: at level
        // number 12, a subLevel of 1 reports 11.
        const int level = LevelNumber(WaterSortProperty::UserLevel()) - subLevel;
        const int attempts = SaveData::WaterSortSaveData::Ins()->GetLevelAttemptNum(level);
        ::TrackingHandler::SendLevelAchieved(UserSaveData::Ins()->gameCount);
        ::TrackingHandler::SendLevelEnd();
        zelto::tracking::LevelResult result;
        result.win = true;
        // The cast drops the fraction: 42.9 seconds are reported as 42.
        result.playTime = static_cast<int>(Time::UnscaledNow() - startTime);
        // Without a manager the step and continue counts keep the result's defaults, and the event
        // is still sent.
        if (const WaterSortManager* manager = WaterSortManager::Ins()) {
            result.actionNum = manager->CountStep();
            result.continueNum = manager->CountUseContinue();
        }
        TrackingManager::OnLevelEnd(level, WaterSortMode, attempts, result);
    } catch (const std::exception& error) {
        // A standard exception ends the reporting here and is logged, so it doesn't reach the code
        // that handles the win. Events not yet sent by then are skipped.
        GameLog::Error(std::string("KAVO - OnLevelComplete error: ") + error.what());
    }
}

// Reports the present user level with its attempt count and, unlike a win, no play time or step
// count.
void OnLevelFail() {
    InternetGate::LevelEnded();
    const int level = LevelNumber(WaterSortProperty::UserLevel());
    TrackingManager::OnLevelFail(level, WaterSortMode, SaveData::WaterSortSaveData::Ins()->GetLevelAttemptNum(level));
}

void OnTutorialBegin() {
    TrackingManager::OnTutorialBegin(TutorialId);
}

void OnTutorialStepCompleted(int level) {
    TrackingManager::OnTutorialStepCompleted(TutorialId, std::to_string(level));
}

void OnTutorialCompleted() {
    TrackingManager::OnTutorialCompleted(TutorialId);
}

void OnButtonClick(const std::string& buttonName) {
    TrackingManager::SendEvent(GameTrackingKey::button_click, {{"mode", WaterSortMode}, {"name", buttonName}});
}

void OnShowPopup(const std::string& popupName) {
    TrackingManager::SendEvent(GameTrackingKey::open_popup, {{"mode", WaterSortMode}, {"name", popupName}});
}

void OnStartStreak(const std::string& streakName) {
    TrackingManager::SendEvent(GameTrackingKey::start_streak, {{"mode", WaterSortMode}, {"type", streakName}});
}

// The key is itself the event name, and the level is the only parameter sent.
void UseBooster(const std::string& key) {
    TrackingManager::SendEvent(key, {{"level", LevelNumber(WaterSortProperty::UserLevel())}});
}

} // namespace CoreKavo::TrackingHandler
