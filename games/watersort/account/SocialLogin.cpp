/*
 * Settles who the player is during start-up: the user id, the display name and the greeting. Run
 * picks one of two paths by the AuthenticateUser setting: SocialOnly just finds a name for a
 * player without one, while Authenticated works from the signed-in account and names it on its
 * first login. The stored ChangeNameStatus tells a first login from later ones, so a name is
 * assigned there once and then left alone. LoadDataExt is a separate step that finishes at once or
 * after a short wait.
 */
#include "games/watersort/account/SocialLogin.h"

#include <exception>

#include "app/shell/player/UserProperty.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/services/account/Authenticate.h"
#include "games/watersort/play/GameBroker.h"
#include "games/watersort/play/WaterSortShell.h"
#include "games/watersort/rules/GameLog.h"
#include "games/watersort/rules/NameValidator.h"
#include "platform/cloud/Auth.h"

namespace CoreKavo {

REGISTER_CLASS(SocialLogin);
REGISTER_CLASS(LoadDataExt);

namespace {

bool AuthenticateUser() {
    const zelto::GlobalConfig* config = zelto::GlobalConfig::Ins();
    // Without a configuration the answer is false, which sends Run down the SocialOnly path.
    return config && config->AuthenticateUser();
}

} // namespace

std::string SocialLogin::HelloText(std::string_view name) {
    std::string text(ScriptLocalization::TXT_HELLO_USER_NAME);
    // Replaces the three characters of the first "{0}": "Ann" gives "Welcome, Ann! Your adventure
    // awaits!". A text without the mark comes back unchanged.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
    return text;
}

// Despite the name this is no yes or no but a stored number with three meanings: 0 for a first
// login, 1 for a name given by this step, 2 for one the player chose. The numbers are saved, so
// the enum's values must not be reordered.
ChangeNameStatus SocialLogin::IsFirstChangeName() {
    return static_cast<ChangeNameStatus>(UserProperty::IsFirstChangeName());
}

void SocialLogin::SetIsFirstChangeName(ChangeNameStatus status) {
    UserProperty::IsFirstChangeName.Set(static_cast<int>(status));
}

void SocialLogin::OnStep() {
    CompleteAfter(Run());
}

Task<> SocialLogin::Run() {
    if (AuthenticateUser()) {
        co_await Authenticated();
    } else {
        co_await SocialOnly();
    }
}

Task<> SocialLogin::SocialOnly() {
    // A player who already has a name keeps it, and the social service is not asked.
    if (!zelto::UserData::UserName().empty()) co_return;
    std::string name;
    try {
        name = (co_await zelto::Authenticate::LoadSocialUser()).userName;
    } catch (const std::exception& error) {
        GameLog::Warn(std::string("Authentication failed: ") + error.what(), LogTag::Auth);
    }
    // Covers both a failed load, which leaves the name empty, and an account that has no user
    // name.
    if (name.empty()) name = FakeNameExt::RandomName(Random::Rules());
    UserProperty::SetName(name);
}

Task<> SocialLogin::Authenticated() {
    WaterSortShell& shell = WaterSortShell::Current();
    const std::optional<platform::AuthUser> user = platform::Auth::CurrentUser();
    if (!user) {
        GameLog::Error("Firebase current user is null.", LogTag::Auth);
        shell.ShowToast(ScriptLocalization::TXT_USER_NOT_AUTHENTICATED);
        // Nobody to sign in: the boot goes on as a guest rather than waiting for ever.
        co_return;
    }
    try {
        const std::string id = user->userId;
        // Stored before the status is looked at, so returning players get their id refreshed too.
        UserProperty::SetUserId(id);
        const bool anonymous = user->isAnonymous;
        std::string name = UserProperty::Name();
        bool greet = true;
        // A returning player is only greeted or asked to log in; the name and the status stay as
        // they are.
        if (IsFirstChangeName() != ChangeNameStatus::FirstLogin) {
            GameLog::Info("Login - Id: " + id, LogTag::Auth);
            GameLog::Info("Login - Name: " + name, LogTag::Auth);
            if (anonymous) {
                shell.ShowToast(ScriptLocalization::TXT_ANONYMOUS_PLEASE_LOG_IN);
                GameLog::Warn("Anonymous user detected. Prompting login.", LogTag::Auth);
            } else {
                shell.ShowToast(HelloText(name));
                GameLog::Success("Welcome back, " + name + "!", LogTag::Auth);
            }
            co_return;
        }
        if (anonymous) {
            // "Uninitialized" counts as no name, just like an empty one; a guest with any other
            // name keeps it.
            if (name.empty() || name == "Uninitialized") name = FakeNameExt::RandomName(Random::Rules());
            GameBroker::UpdateUserName(name, true);
            GameLog::Info("Assigned random name: " + name, LogTag::Auth);
            // The guest gets the log-in toast instead, so the greeting at the end is skipped.
            greet = false;
            shell.ShowToast(ScriptLocalization::TXT_ANONYMOUS_PLEASE_LOG_IN);
            GameLog::Warn("Anonymous login, limited features enabled.", LogTag::Auth);
        } else {
            // The account's display name comes first, then the social user name. If both are
            // empty, the name already stored is used again.
            if (!user->displayName.empty()) {
                name = user->displayName;
                GameLog::Info("Using Firebase display name: " + name, LogTag::Auth);
            } else {
                const platform::SocialUser social = co_await zelto::Authenticate::LoadSocialUser();
                if (!social.userName.empty()) {
                    name = social.userName;
                    GameLog::Info("Using social local user name: " + name, LogTag::Auth);
                }
            }
            GameBroker::UpdateUserName(name, true);
        }
        // Set only after the name has been handed over. If loading the social user throws, this is
        // skipped and the next start counts as a first login again.
        SetIsFirstChangeName(ChangeNameStatus::AutoNamed);
        GameLog::Info("UserId: " + id, LogTag::Auth);
        GameLog::Info("UserName: " + name, LogTag::Auth);
        if (greet) {
            shell.ShowToast(HelloText(name));
            GameLog::Success("Login successful for " + name, LogTag::Auth);
        }
    } catch (const std::exception& error) {
        GameLog::Exception(error.what(), "", LogTag::Auth);
        shell.ShowToast(ScriptLocalization::TXT_LOAD_LEADERBOARD_FAILED);
    }
}

void LoadDataExt::Describe(Fields& f) {
    BootStep::Describe(f);
    f.Optional("userCollectionName", userCollectionName);
    f.Optional("prefabCore", prefabCore);
    f.Optional("coreManager", coreManager);
}

void LoadDataExt::OnStep() {
    const zelto::GlobalConfig* config = zelto::GlobalConfig::Ins();
    // No configuration is treated like remote data being off: the step completes at once.
    if (!config || !config->StoreRemoteData()) {
        Complete();
        return;
    }
    // Scene data can leave the name blank, which would otherwise replace the default.
    if (userCollectionName.empty()) userCollectionName = "UsersData";
    Tween::Delay(this, 0.2f, [this] { Complete(); });
}

} // namespace CoreKavo
