/*
 * Activates the platform sign-in with the configured web client id, then awaits the player's
 * account and turns a missing one into an exception.
 */
#include "framework/services/account/Authenticate.h"

#include "engine/core/Log.h"
#include "framework/core/definitions/config/GlobalConfig.h"

namespace zelto {

Task<platform::SocialUser> Authenticate::LoadSocialUser() {
    platform::SignIn::Activate(GlobalConfig::Ins()->googleWebClientId);
    const std::optional<platform::SocialUser> user = co_await platform::SignIn::Authenticate();
    // An empty result becomes a throw, so a caller that gets past its co_await holds a real user
    // and needs no empty check.
    if (!user) {
        Log::Info("GetUserSocialName failed");
        throw std::runtime_error("Failed to Authenticate In PlayGamesPlatform");
    }
    Log::Info("GetUserSocialName {} - {}", user->userName, user->id);
    co_return *user;
}

} // namespace zelto
