/*
 * Keeps flags for the sign-in providers the current account is linked with, and turns the outcome
 * of a link or a fresh sign-in into a log line and a toast. CheckLinkedAccounts fills the flags
 * from the auth service; the getters and GetUserDisplayInfo only read them, so it has to run
 * first. Until then all the flags are false, the anonymous one too.
 */
#include "games/watersort/account/LinkAccountManager.h"

#include <algorithm>

#include "games/watersort/account/AccountMask.h"
#include "games/watersort/play/WaterSortShell.h"
#include "games/watersort/rules/GameLog.h"
#include "platform/cloud/Auth.h"

namespace CoreKavo {

REGISTER_CLASS(LinkAccountManager);

namespace {

// The providers' ids as the auth service names them.
constexpr std::string_view GoogleProvider = "google.com";
constexpr std::string_view AppleProvider = "apple.com";
constexpr std::string_view PlayGamesProvider = "playgames.google.com";
constexpr std::string_view GameCenterProvider = "gc.apple.com";
constexpr std::string_view EmailProvider = "password";

// Compares whole ids. A search for part of the text would find "google.com" inside
// "playgames.google.com" and take a Play Games link for a Google one.
bool Has(const platform::AuthUser& user, std::string_view provider) {
    return std::ranges::find(user.providers, provider) != user.providers.end();
}

} // namespace

void LinkAccountManager::CheckLinkedAccounts() {
    // Set before the checks, so that both early returns leave the account marked as anonymous.
    isAnonymous = true;
    const std::optional<platform::AuthUser> user = platform::Auth::CurrentUser();
    if (!user) {
        GameLog::Error("Firebase Auth not initialized or no user is logged in.", LogTag::LinkAccount);
        return;
    }
    if (user->providers.empty()) {
        GameLog::Info("No linked providers found. User is anonymous.", LogTag::LinkAccount);
        return;
    }
    isGoogleLinked = Has(*user, GoogleProvider);
    isPlayGamesLinked = Has(*user, PlayGamesProvider);
    isAppleLinked = Has(*user, AppleProvider);
    isGameCenterLinked = Has(*user, GameCenterProvider);
    isEmailLinked = Has(*user, EmailProvider);
    // Only the five ids above count: an account whose list holds nothing but some other id stays
    // anonymous.
    isAnonymous = !(isGoogleLinked || isPlayGamesLinked || isAppleLinked || isGameCenterLinked || isEmailLinked);
    std::string linked;
    if (isGoogleLinked) linked += "Google ";
    if (isAppleLinked) linked += "Apple ";
    if (isEmailLinked) linked += "Email ";
    if (isPlayGamesLinked) linked += "PlayGames ";
    if (isGameCenterLinked) linked += "GameCenter ";
    // Each name brings a trailing space, so "Google Email " becomes "Google Email". The check is
    // needed because pop_back on an empty string is undefined, and the text is empty when none of
    // the five ids was found.
    if (!linked.empty()) linked.pop_back();
    GameLog::Info("Linked with: " + linked, LogTag::LinkAccount);
}

// The e-mail and name are read afresh, while the linked flags are those of the last
// CheckLinkedAccounts.
std::string LinkAccountManager::GetUserDisplayInfo() const {
    const std::optional<platform::AuthUser> user = platform::Auth::CurrentUser();
    if (!user) return CoreKavo::GetUserDisplayInfo(nullptr);
    AccountInfo info;
    info.email = user->email;
    info.displayName = user->displayName;
    info.emailLinked = isEmailLinked;
    info.googleLinked = isGoogleLinked;
    info.appleLinked = isAppleLinked;
    info.playGamesLinked = isPlayGamesLinked;
    info.gameCenterLinked = isGameCenterLinked;
    // The qualifier is needed: inside the class the plain name finds this method, which hides the
    // free function.
    return CoreKavo::GetUserDisplayInfo(&info);
}

void LinkAccountManager::OnLinkAccountSuccess(const platform::AuthUser* user) {
    // A null user only skips the log line; the toast and the new check still follow.
    if (user) GameLog::Success("Account linked successfully: " + user->email, LogTag::LinkAccount);
    WaterSortShell::Current().ShowToast("Account linked successfully!");
    CheckLinkedAccounts();
}

void LinkAccountManager::OnLinkAccountFailed(std::string_view error) {
    GameLog::Fail("Link account failed: " + std::string(error), LogTag::LinkAccount);
    WaterSortShell::Current().ShowToast("Failed to link account. Please try again.");
}

// Unlike a new link, this leaves the provider flags as they are.
void LinkAccountManager::OnAuthenticateSuccess(const platform::AuthUser* user) {
    if (user) GameLog::Success("Re-authenticated successfully: " + user->email, LogTag::LinkAccount);
    WaterSortShell::Current().ShowToast("Authentication successful!");
}

void LinkAccountManager::OnAuthenticateFailed(std::string_view error) {
    GameLog::Fail("Authentication failed: " + std::string(error), LogTag::LinkAccount);
    WaterSortShell::Current().ShowToast("Authentication failed. Please check your connection or try again later.");
}

} // namespace CoreKavo
