// Signs the player in with the game-services account whose name the leaderboards show.
#pragma once

#include "platform/cloud/SignIn.h"

namespace zelto {

struct RemoteInviteData {
    RemoteInviteData() = default;
    explicit RemoteInviteData(std::string inviterId) : invitedId(std::move(inviterId)) {}

    std::string id;
    std::string invitedId;
};

struct UpdatePasswordResult {
    bool success = false;
    std::string error;
};

namespace Authenticate {

// Fails when the sign-in does. It has no time limit of its own.
Task<platform::SocialUser> LoadSocialUser();

} // namespace Authenticate
} // namespace zelto
