#include "games/tilematch/shell/CheckUserData.h"

#include "app/shell/boot/SocialLogin.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneFields.h"
#include "engine/views/GameEventBus.h"
#include "framework/core/playerdata/LocalData.h"
#include "games/tilematch/leaderboard/LeaderboardHandler.h"
#include "games/tilematch/piggy/PiggyManager.h"
#include "games/tilematch/shell/MatchSaveData.h"

namespace tilematch::shell {

bool CheckFirstSubmit(int avatars) {
    const std::string name = UserProperty::Name();
    if (!name.empty() && name != "New Player") return false;
    UserProperty::SetName("User " + SocialLogin::GenerateID());
    if (avatars > 0) UserProperty::playerAvatarId.Set(Random::Effects().Range(1, avatars + 1));
    return true;
}

} // namespace tilematch::shell

namespace Match3 {

REGISTER_CLASS(CheckUserData);

// The profile's avatar pictures, icon/avatar-1 to icon/avatar-8.
constexpr int kAvatars = 8;

void CheckUserData::OnCreate() {
    GameEventBus::On("GoToMain").Add(this, [] {
        // The boards show the new name and picture at once, not after the next upload.
        if (tilematch::shell::CheckFirstSubmit(kAvatars))
            Feature::FLeaderboard::LeaderboardHandler::SubmitPlayerData().IgnoreFailure();
        CheckFeatureTime();
    });
}

void CheckUserData::CheckFeatureTime() {
    // Only a player of this mode has a bank. Making the mode's record from another game's way home would shuffle its
    // tile pools there, and move that game's seeded draws.
    if (!zelto::LocalData::Stored<Match3SaveData>().IsNull()) Feature::Piggy::PiggyManager::CheckPiggyTime();
}

} // namespace Match3

namespace Ziriz2 {

REGISTER_CLASS(CheckUserData);

void CheckUserData::OnCreate() {
    GameEventBus::On("GoToMain").Add(this, [] {
        if (tilematch::shell::CheckFirstSubmit(Match3::kAvatars))
            Feature::FLeaderboard::LeaderboardHandler::SubmitPlayerData();
    });
}

} // namespace Ziriz2
