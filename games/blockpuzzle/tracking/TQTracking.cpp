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

using Feature::Streak::StreakGameSession;
using Feature::Streak::StreakGameTracking;

void SendStartMilestone() {
    const int attempt =
        TQSaveData::Ins()->RecordMilestoneEntry(StreakGameSession::selectedMode, StreakGameSession::currentStreak);
    ::TrackingHandler::SendLevelStart();
    StreakGameTracking::SendStartMilestone(attempt);
}

void SendContinueMilestone(int phase, std::string_view itemUsed, std::string_view loseCause) {
    const Ref<TQSaveData> save = TQSaveData::Ins();
    const int attempt = save->RecordMilestoneEntry(StreakGameSession::selectedMode, StreakGameSession::currentStreak);
    save->OnContinue();
    StreakGameTracking::SendContinueMilestone(phase, itemUsed, loseCause, attempt, save->ContinueNum);
}

void SendEndMilestone(int playTime, std::string_view loseCause, bool win) {
    const Ref<TQSaveData> save = TQSaveData::Ins();
    const int attempt = save->GetMilestoneEntryCount(StreakGameSession::selectedMode, StreakGameSession::currentStreak);
    ::TrackingHandler::SendLevelEnd();
    StreakGameTracking::SendEndMilestone(attempt, save->ItemUsed, playTime, save->ActionNum, save->ContinueNum,
                                         loseCause, win);
    save->RefreshTracking();
    if (!win) return;
    const Ref<BoardSaveData> boards = BoardSaveData::Ins();
    ++boards->PlayCount;
    boards->dirty = true;
    const Ref<UserSaveData> user = UserSaveData::Ins();
    ::TrackingHandler::SendLevelAchieved(user->gameCount);
    ++user->gameCount;
    user->dirty = true;
}

void SendUseBooster(std::string_view itemUsed) {
    StreakGameTracking::SendUseBooster(itemUsed);
}

void SendBuyIAPSuccess(std::string_view name) {
    std::string lower(name);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string event = "tevrinquass_iap_" + lower;
    Log::Info("{}", event);
    zelto::tracking::TrackingManager::SendEvent(event);
}

} // namespace tevrinquass::TrackingHandler
