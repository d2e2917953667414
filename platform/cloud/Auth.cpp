/*
 * Builds the signed-in account afresh from the settings at each call and keeps nothing between
 * calls.
 */
#include "platform/cloud/Auth.h"

#include <sstream>

#include "platform/storage/Settings.h"

namespace platform::Auth {

std::optional<AuthUser> CurrentUser() {
    if (!Settings::Bool("standIns.auth.signedIn", true)) return std::nullopt;
    AuthUser user;
    user.userId = Settings::Text("standIns.auth.id", "local-user");
    user.displayName = Settings::Text("standIns.auth.name");
    user.email = Settings::Text("standIns.auth.email");
    user.isAnonymous = Settings::Bool("standIns.auth.anonymous", true);
    std::stringstream providers(Settings::Text("standIns.auth.providers"));
    // Splits at commas and drops empty parts: "a,,b" gives two providers. Spaces are kept, so "a,
    // b" gives " b" as the second.
    for (std::string provider; std::getline(providers, provider, ',');) {
        if (!provider.empty()) user.providers.push_back(provider);
    }
    return user;
}

} // namespace platform::Auth
