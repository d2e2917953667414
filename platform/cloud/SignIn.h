// The player's game-services account. The stand-in signs in the one that the settings name.
#pragma once

#include <optional>
#include <string>

#include "engine/core/async/Task.h"

namespace platform {

struct SocialUser {
    std::string userName;
    std::string id;
};

// Settings: "standIns.signIn.name", ".id" and ".fail".
namespace SignIn {

void Activate(std::string webClientId);
// Empty when the player declines, or the service hasn't been activated or can't be reached.
Task<std::optional<SocialUser>> Authenticate();

} // namespace SignIn
} // namespace platform
