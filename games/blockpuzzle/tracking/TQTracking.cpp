/*
 * Turns the mode's starts, continues and ends into analytics events. Ladder runs take their counts
 * from TQSaveData and go out through StreakGameTracking, while the level events build a map of
 * fields, or a LevelResult, for TrackingManager. Starts and ends also tell the app's own
 * TrackingHandler before their event goes out; continues do not. That handler needs its leading
 * colons, because this namespace has the same name and would hide it.
 */
#include "games/blockpuzzle/tracking/TQTracking.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakGameTracking.h"
#include "app/shell/player/TrackingHandler.h"
#include "app/shell/player/UserSaveData.h"
#include "engine/core/Log.h"
#include "framework/services/analytics/TrackingManager.h"
#include "games/blockpuzzle/data/SaveData.h"

namespace tevrinquass::TrackingHandler {

namespace {
// Declared ahead because SendEndMilestone calls it above its definition; both blocks are the same
// unnamed namespace.
void RecordLevelWon();
}

using Feature::Streak::StreakGameSession;
using Feature::Streak::StreakGameTracking;

// The entry is recorded before the event is sent, and the count that it returns is the attempt
// number reported.
void SendStartMilestone() {
    const int attempt =
        TQSaveData::Ins()->RecordMilestoneEntry(StreakGameSession::selectedMode, StreakGameSession::currentStreak);
    ::TrackingHandler::SendLevelStart();
    StreakGameTracking::SendStartMilestone(attempt);
}

// A continue records an entry for the rung just as a start does. OnContinue must run before
// ContinueNum is read, so that the event carries the value after this continue.
void SendContinueMilestone(int phase, std::string_view itemUsed, std::string_view loseCause) {
    const Ref<TQSaveData> save = TQSaveData::Ins();
    const int attempt = save->RecordMilestoneEntry(StreakGameSession::selectedMode, StreakGameSession::currentStreak);
    save->OnContinue();
    StreakGameTracking::SendContinueMilestone(phase, itemUsed, loseCause, attempt, save->ContinueNum);
}

// Reads the entry count without recording, since an end is no new attempt.
void SendEndMilestone(int playTime, std::string_view loseCause, bool win) {
    const Ref<TQSaveData> save = TQSaveData::Ins();
    const int attempt = save->GetMilestoneEntryCount(StreakGameSession::selectedMode, StreakGameSession::currentStreak);
    ::TrackingHandler::SendLevelEnd();
    StreakGameTracking::SendEndMilestone(attempt, save->ItemUsed, playTime, save->ActionNum, save->ContinueNum,
                                         loseCause, win);
    // Must stay below the event, which still reads ItemUsed, ActionNum and ContinueNum of the run
    // that just ended.
    save->RefreshTracking();
    if (win) RecordLevelWon();
}

namespace {

// Shared by won rungs and won levels. The achieved event gets the game count from before this win:
// with a count of 7 it reports 7, and only then is the count raised. The board save is only marked
// dirty here, not written.
void RecordLevelWon() {
    const Ref<BoardSaveData> boards = BoardSaveData::Ins();
    ++boards->PlayCount;
    boards->dirty = true;
    const Ref<UserSaveData> user = UserSaveData::Ins();
    ::TrackingHandler::SendLevelAchieved(user->gameCount);
    // Through the app's count, so that the games-played stat that every menu shows counts it too.
    user->IncrementGameCount();
}

void SendLevelEvent(const std::string& name, Value::Map contents) {
    zelto::tracking::TrackingManager::SendEvent(name, std::move(contents));
}

// These flows pass no item, action or lose cause, so the fields go out as zeros and an empty text,
// which keeps the event's set of fields whole. The mode is copied into a string because the view
// does not own its text.
void LevelEnd(std::string_view mode, int attemptNum, int levelScore, int continueNum, bool win) {
    ::TrackingHandler::SendLevelEnd();
    SendLevelEvent("level_end", {{"level_mode", std::string(mode)},
                                 {"attempt_num", attemptNum},
                                 {"level_score", levelScore},
                                 {"use_item_num", 0},
                                 {"action_num", 0},
                                 {"continue_num", continueNum},
                                 {"lose_cause", ""},
                                 {"win", win}});
    if (win) RecordLevelWon();
}

void LevelContinue(std::string_view mode, int score, int attemptNum) {
    SendLevelEvent("level_continue", {{"level_mode", std::string(mode)},
                                      {"level_score", score},
                                      {"attempt_num", attemptNum},
                                      {"phase", ""},
                                      {"item_used", ""}});
}

} // namespace

void OnLevelStart(std::string_view levelMode, int level, int attemptNum, int levelScore) {
    ::TrackingHandler::SendLevelStart();
    SendLevelEvent("level_start", {{"level_mode", std::string(levelMode)},
                                   {"level", level},
                                   {"attempt_num", attemptNum},
                                   {"level_score", levelScore}});
}

// Builds its own event instead of going through OnLevelStart, because Classic has no level number
// and so leaves that field out.
void OnClassicStart(int attemptNum, int levelScore) {
    ::TrackingHandler::SendLevelStart();
    SendLevelEvent("level_start",
                   {{"level_mode", "Classic"}, {"attempt_num", attemptNum}, {"level_score", levelScore}});
}

void OnAdventureStart(int level, int attemptNum, int levelScore) {
    OnLevelStart("Adventure", level, attemptNum, levelScore);
}

void OnClassicContinue(int score, int attemptNum) {
    LevelContinue("Classic", score, attemptNum);
}

void OnAdventureContinue(int score, int attemptNum) {
    LevelContinue("Adventure", score, attemptNum);
}

// The play time is accepted but not reported, here and in the Adventure end.
void OnClassicEnd(int attemptNum, int levelScore, int /*playTime*/, int continueNum, bool win) {
    LevelEnd("Classic", attemptNum, levelScore, continueNum, win);
}

void OnAdventureEnd(int attemptNum, int levelScore, int /*playTime*/, int continueNum, bool win) {
    LevelEnd("Adventure", attemptNum, levelScore, continueNum, win);
}

void DefaultOnMatchStart(int level, std::string_view playMode, int startScore) {
    ::TrackingHandler::SendLevelStart();
    zelto::tracking::TrackingManager::OnLevelStart(level, std::string(playMode), 1, startScore);
}

void DefaultOnMatchContinue(int level, std::string_view playMode, int startScore) {
    zelto::tracking::TrackingManager::OnLevelContinue(level, std::string(playMode), 1, "", "", startScore, "");
}

// The score passed as startScore is reported as the result's score. Unlike LevelEnd, this path
// does not call RecordLevelWon, so a win leaves PlayCount as it was.
void DefaultOnMatchEnd(int level, std::string_view playMode, int startScore, bool isWin, int playTime, int actionNum) {
    ::TrackingHandler::SendLevelEnd();
    zelto::tracking::LevelResult result;
    result.score = startScore;
    result.win = isWin;
    result.playTime = playTime;
    result.actionNum = actionNum;
    zelto::tracking::TrackingManager::OnLevelEnd(level, std::string(playMode), 1, result);
}

void SendUseBooster(std::string_view itemUsed) {
    StreakGameTracking::SendUseBooster(itemUsed);
}

void SendBuyIAPSuccess(std::string_view name) {
    std::string lower(name);
    // The name is lowered to keep event names in one case: "5M" gives "tevrinquass_iap_5m". The
    // unsigned char matters, since tolower is undefined for negative values.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string event = "tevrinquass_iap_" + lower;
    Log::Info("{}", event);
    zelto::tracking::TrackingManager::SendEvent(event);
}

// The id becomes part of the event name, so id "2" sends "tutorial2_begin".
void OnTutorialBegin(std::string_view tutorialId, std::string_view view, int step) {
    zelto::tracking::TrackingManager::SendEvent("tutorial" + std::string(tutorialId) + "_begin",
                                                {{"view", std::string(view)}, {"step", step}});
}

void OnTutorialCompleted(std::string_view tutorialId, std::string_view view, int step) {
    // The same argument goes under "placement" here but under "view" at the start, so a query that
    // joins the two events must map one key to the other.
    zelto::tracking::TrackingManager::SendEvent("tutorial" + std::string(tutorialId) + "_complete",
                                                {{"placement", std::string(view)}, {"step", step}});
}

} // namespace tevrinquass::TrackingHandler
