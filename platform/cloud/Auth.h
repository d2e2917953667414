// The account that the auth service has signed in. The stand-in has the one that the settings describe.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct AuthUser {
    std::string userId;
    // Empty when the account has none.
    std::string displayName;
    std::string email;
    bool isAnonymous = true;
    // The linked sign-in providers by their ids, such as "google.com" or "playgames.google.com".
    std::vector<std::string> providers;
};

// Settings: "standIns.auth.signedIn" (true unless set false), ".id", ".name", ".email", ".anonymous" (true unless set
// false) and ".providers", a comma-separated list.
namespace Auth {

// Empty while nobody is signed in.
std::optional<AuthUser> CurrentUser();

} // namespace Auth
} // namespace platform
