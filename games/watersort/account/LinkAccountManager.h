// Which sign-in providers the signed-in account is linked with, and the masked account text of the account panel.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/singletons/SingletonMono.h"

namespace platform {
struct AuthUser;
}

namespace CoreKavo {

class LinkAccountManager : public zelto::SingletonMono<LinkAccountManager> {
public:
    // Reads the signed-in account's providers; without an account only the anonymous flag changes.
    void CheckLinkedAccounts();
    // The provider, a line feed and the masked account; "Not logged in" without an account.
    std::string GetUserDisplayInfo() const;

    // The outcomes of a link or a fresh sign-in, for the sign-in feature that starts one: a log line and a toast;
    // a new link reads the providers again. `error` is the auth service's error code by name.
    void OnLinkAccountSuccess(const platform::AuthUser* user);
    void OnLinkAccountFailed(std::string_view error);
    void OnAuthenticateSuccess(const platform::AuthUser* user);
    void OnAuthenticateFailed(std::string_view error);

    bool IsGoogleLinked() const { return isGoogleLinked; }
    bool IsAppleLinked() const { return isAppleLinked; }
    bool IsPlayGamesLinked() const { return isPlayGamesLinked; }
    bool IsGameCenterLinked() const { return isGameCenterLinked; }
    bool IsEmailLinked() const { return isEmailLinked; }
    bool IsAnonymous() const { return isAnonymous; }

private:
    bool isGoogleLinked = false;
    bool isAppleLinked = false;
    bool isPlayGamesLinked = false;
    bool isGameCenterLinked = false;
    bool isEmailLinked = false;
    bool isAnonymous = false;
};

} // namespace CoreKavo
