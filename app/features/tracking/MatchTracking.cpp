/*
 * Counts the attempts at each level in saved records and sends a level's start, restart, continue
 * and end to analytics along with that count. The Facade takes the record and the name from its
 * mode and gathers the level's totals in counters. The order of calls matters: SendLevelStart
 * clears the totals and raises the attempt, SendLevelContinue and UpdateUseItem add to the totals,
 * and SendLevelEnd sends them. Continue and end only read the attempt, so they report the one that
 * the last start counted.
 */
#include "app/features/tracking/MatchTracking.h"

#include <fmt/format.h>

#include "app/features/streak/StreakGameSession.h"
#include "app/shell/player/TrackingHandler.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/services/analytics/TrackingManager.h"

namespace Ziriz2 {

REGISTER_CLASS(UserMatchTrackingData);

void LevelTrackingData::Describe(Fields& f) {
    f.Optional("mode", mode);
    f.Optional("levelAttempts", levelAttempts);
}

int LevelTrackingData::GetLevelAttempt(int level) const {
    const auto found = levelAttempts.find(level);
    // Looks up without adding an entry, so a level never started reads as 0.
    return found == levelAttempts.end() ? 0 : found->second;
}

int LevelTrackingData::UpdateAndGetLevelAttempt(int level) {
    // A missing level is created at 0 and then raised, so the first attempt returns 1.
    return ++levelAttempts[level];
}

void MatchTrackingRecord::Describe(Fields& f) {
    BaseUserData::Describe(f);
    f.Optional("levelDataList", levelDataList);
}

LevelTrackingData* MatchTrackingRecord::GetLevelData(std::string_view mode) {
    for (LevelTrackingData& data : levelDataList) {
        // An entry matches when its saved name contains the asked one, and the first match wins:
        // asking for "pair" also finds an entry named "pair_ads".
        if (data.mode.find(mode) != std::string::npos) return &data;
    }
    return nullptr;
}

LevelTrackingData& MatchTrackingRecord::GetOrCreateLevelData(std::string_view mode) {
    if (LevelTrackingData* found = GetLevelData(mode)) return *found;
    // Marks the record as changed; nothing is saved here.
    dirty = true;
    return levelDataList.emplace_back(LevelTrackingData{.mode = std::string(mode)});
}

int MatchTrackingRecord::GetLevelAttempt(std::string_view mode, int level) {
    const LevelTrackingData* data = GetLevelData(mode);
    return data ? data->GetLevelAttempt(level) : 0;
}

int MatchTrackingRecord::UpdateAndGetLevelAttempt(std::string_view mode, int level) {
    const int attempts = GetOrCreateLevelData(mode).UpdateAndGetLevelAttempt(level);
    // Needed even when the entry already existed, because GetOrCreateLevelData marks the record
    // only when it adds one.
    dirty = true;
    return attempts;
}

Ref<UserMatchTrackingData> UserMatchTrackingData::Ins() {
    return zelto::LocalData::Get<UserMatchTrackingData>();
}

} // namespace Ziriz2

namespace Match3 {

REGISTER_CLASS(UserMatch3TrackingData);

Ref<UserMatch3TrackingData> UserMatch3TrackingData::Ins() {
    return zelto::LocalData::Get<UserMatch3TrackingData>();
}

} // namespace Match3

namespace MatchTracking {

using zelto::tracking::TrackingManager;

Ziriz2::MatchTrackingRecord& PairRecord() {
    return *Ziriz2::UserMatchTrackingData::Ins();
}

Ziriz2::MatchTrackingRecord& TripleRecord() {
    // A record apart from PairRecord's, so the same level number is counted separately in the two.
    return *Match3::UserMatch3TrackingData::Ins();
}

std::string StreakModeName(int selectedMode) {
    // The words start with an underscore because they are put after a game's name: "pair" with
    // mode 1 becomes "pair_ads". Any other number adds nothing.
    switch (selectedMode) {
        case 0:
            return "_free";
        case 1:
            return "_ads";
        case 2:
            return "_money_0.99";
        case 3:
            return "_money_2.99";
        default:
            return "";
    }
}

std::string Facade::LevelMode() const {
    std::string word(mode.gameName);
    // The suffix goes only into the word that is sent. Attempts are counted under the plain game
    // name, so the streak modes of a game share one count per level.
    if (mode.streakSuffix) word += StreakModeName(Feature::Streak::StreakGameSession::selectedMode);
    return word;
}

void Facade::SendLevelStart(int overrideLevel, Ziriz2::PlayTimeTracking* clock, bool restart) const {
    // Only the two debug settings are carried over; play time, continues and used items return to
    // their defaults.
    counters = {.debugLog = counters.debugLog, .debugLogColor = counters.debugLogColor};
    if (clock) clock->StartCount();
    // A restart skips this call but still counts as a new attempt below: a start and one restart
    // send 1 and then 2.
    if (!restart) TrackingHandler::SendLevelStart();
    const int level = Resolve(overrideLevel);
    const int attempt = mode.record().UpdateAndGetLevelAttempt(mode.gameName, level);
    const std::string levelMode = LevelMode();
    if (restart) {
        TrackingManager::OnLevelRestart(level, levelMode, attempt);
        LogInfo(fmt::format("restart_level: {}, mode {}, attempt_num: {}", level, levelMode, attempt));
    } else {
        TrackingManager::OnLevelStart(level, levelMode, attempt);
        LogInfo(fmt::format("start_level: {}, mode {}, attempt_num: {}", level, levelMode, attempt));
    }
}

void Facade::SendLevelContinue(int overrideLevel, std::string_view itemUsed, Ziriz2::PlayTimeTracking* clock) const {
    if (clock) clock->ContinueCount();
    ++counters.continueNum;
    const int level = Resolve(overrideLevel);
    // Going on stays within the same attempt, so the count is read and not raised.
    const int attempt = mode.record().GetLevelAttempt(mode.gameName, level);
    const std::string levelMode = LevelMode();
    TrackingManager::OnLevelContinue(level, levelMode, attempt, std::string(itemUsed), "");
    LogInfo(fmt::format("continue_level: {}, mode {}, attempt_num: {}", level, levelMode, attempt));
}

void Facade::SendLevelEnd(int overrideLevel, bool win, std::string_view loseCause,
                          Ziriz2::PlayTimeTracking* clock) const {
    if (clock) {
        clock->EndCount();
        // The clock is stopped before it is read, and the fraction is dropped: 12.9 s is sent as
        // 12. Without a clock, playSeconds keeps the value it has.
        counters.playSeconds = static_cast<int>(clock->PlayTime());
    }
    TrackingHandler::SendLevelEnd();
    const int level = Resolve(overrideLevel);
    const int attempt = mode.record().GetLevelAttempt(mode.gameName, level);
    TrackingManager::OnLevelEnd(level, LevelMode(), attempt,
                                {.score = 0,
                                 .win = win,
                                 .playTime = counters.playSeconds,
                                 .continueNum = counters.continueNum,
                                 .useItemNum = counters.useItemNum,
                                 .loseCause = std::string(loseCause)});
    // Sent for a win only, after the end event.
    if (win) TrackingHandler::SendLevelAchieved(level);
    LogInfo(fmt::format("end_level: {}, status: {}, attempt_num: {}, playtime: {}, continue_num: {}, item_used: {}{}",
                        level, win ? "win" : "lose", attempt, counters.playSeconds, counters.continueNum,
                        counters.useItemNum, win ? std::string() : ", lose_cause: " + std::string(loseCause)));
}

void Facade::UpdateUseItem() const {
    ++counters.useItemNum;
    LogInfo(fmt::format("item used count: {}", counters.useItemNum));
}

void Facade::UpdateAndSendUseItem(std::string_view itemUsed) const {
    // Counts first, then sends the event; UpdateUseItem alone raises the total without an event of
    // its own.
    UpdateUseItem();
    SendNamed(Ziriz2::Tracking::GameTrackingDefine::kUseItem, "action", itemUsed);
}

void Facade::LogInfo(std::string_view text) const {
    if (!counters.debugLog) return;
    // The colour's six digits, without its alpha.
    Log::Info("<color={}>[Tracking] {}</color>", counters.debugLogColor.ToHex().substr(0, 7), text);
}

void Facade::SendNamed(std::string_view event, std::string_view key, std::string_view value) const {
    // Carries the plain game name, without the streak suffix that the level events may have.
    TrackingManager::SendEvent(std::string(event),
                               {{"mode", std::string(mode.gameName)}, {std::string(key), std::string(value)}});
}

void Facade::SendBuyIAPSuccessAsEventName(std::string_view packageName) const {
    // The package name is itself the event's name, so each package shows up as a separate event.
    TrackingManager::SendEvent(std::string(packageName), {{"mode", std::string(mode.gameName)}});
}

} // namespace MatchTracking

namespace Ziriz2::Tracking {

REGISTER_CLASS(GameTrackingManager);

std::string GameTrackingManager::GetStreakModeName() {
    // Gives the suffix alone, whether or not a mode's streakSuffix is set.
    return MatchTracking::StreakModeName(Feature::Streak::StreakGameSession::selectedMode);
}

} // namespace Ziriz2::Tracking

namespace Match3 {

REGISTER_CLASS(GameTrackingManager);

} // namespace Match3
