/*
 * Stores the player's name in the profile, then passes it on to the leaderboard.
 */
#include "app/shell/player/PlayerName.h"

#include "app/shell/common/GameUIManager.h"
#include "app/shell/player/UserProperty.h"
#include "framework/store/leaderboards/Leaderboard.h"

namespace PlayerName {
namespace {

Task<> MakeUp() {
    co_await Change(GameUIManager::RandomUserName());
    zelto::Leaderboard::SubmitScore(GameUIManager::LeaderboardID, 0, false);
}

} // namespace

std::string GetOrMakeUp() {
    // Not awaited: the name is set before MakeUp's first wait, so the next line can read it.
    if (UserProperty::Name().empty()) MakeUp();
    return UserProperty::Name();
}

Task<> Change(std::string name) {
    // Set first, so the name stands even if the leaderboard doesn't answer.
    UserProperty::SetName(std::move(name));
    return zelto::Leaderboard::UpdateName(GameUIManager::LeaderboardID);
}

} // namespace PlayerName
