// The masked account texts.
#include "games/watersort/account/AccountMask.h"
#include "games/watersort/account/LinkAccountManager.h"
#include "games/watersort/play/WaterSortShell.h"
#include "platform/cloud/Auth.h"
#include "platform/storage/Settings.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

// Checks the masked account texts, then the manager that keeps track of the linked providers. The
// mask functions turn strings into strings; GetUserDisplayInfo picks one provider by rank and puts
// the masked e-mail or name under it. LinkAccountManager takes its flags from the auth settings
// when CheckLinkedAccounts runs or a link succeeds, so a test overrides the settings first and
// then has them read.
TEST(WaterSortAccountMask, EmailsAndNames) {
    const std::pair<const char*, const char*> emails[] = {
        {"abcdefghi@mail.com", "abc***hi@m***.com"},
        {"abcd@mail.com", "ab***d@m***.com"},
        {"a@mail.co.uk", "a***@m***.co.uk"},
        {"ab@x.org", "ab***@x***.org"},
        {"no-at-sign", "no-at-sign"},
        {"", ""},
        {"abcde@mail.com@more", "abc***de@m***.com"},
        {"éèàùç@mail.com", "éèà***ùç@m***.com"},
    };
    // Before the @, five or more characters keep three and the last two, four keep two and the
    // last, and one or two keep what they have. The domain keeps its first letter and everything
    // from its first dot, so mail.co.uk gives m***.co.uk. A second @ and what follows it are
    // dropped.
    for (const auto& [email, masked] : emails) EXPECT_EQ(MaskEmail(email), masked) << email;
    EXPECT_EQ(MaskDisplayName(""), "Player");
    EXPECT_EQ(MaskDisplayName("Ann"), "A***");
    EXPECT_EQ(MaskDisplayName("Anna"), "An***a");
    EXPECT_EQ(MaskDisplayName("Player"), "Pl***r");
    // Letters are counted, not bytes: this name has three letters in four UTF-8 bytes and must be
    // masked like "Ann", not like "Anna".
    EXPECT_EQ(MaskDisplayName("Lưu"), "L***");
}

TEST(WaterSortAccountMask, DisplayInfoByProvider) {
    EXPECT_EQ(GetUserDisplayInfo(nullptr), "Not logged in");
    AccountInfo user;
    EXPECT_EQ(GetUserDisplayInfo(&user), "Signed in with unknown provider");
    user.playGamesLinked = true;
    user.gameCenterLinked = true;
    // Play Games ranks above Game Center when both are linked. No display name was set, so
    // "Player" takes its place and is masked like any other name.
    EXPECT_EQ(GetUserDisplayInfo(&user), "Play Games\nPl***r");
    user.googleLinked = true;
    EXPECT_EQ(GetUserDisplayInfo(&user), "Play Games\nPl***r") << "Google needs an e-mail";
    user.email = "someone@mail.com";
    EXPECT_EQ(GetUserDisplayInfo(&user), "Google\nsom***ne@m***.com");
    user.emailLinked = true;
    EXPECT_EQ(GetUserDisplayInfo(&user), "Email\nsom***ne@m***.com");
    // The account is emptied first, since any flag left from above would outrank Game Center.
    user = {};
    user.gameCenterLinked = true;
    user.displayName = "Kim";
    EXPECT_EQ(GetUserDisplayInfo(&user), "Game Center\nK***");
}

} // namespace
} // namespace CoreKavo

namespace CoreKavo {
namespace {

TEST(WaterSortLinkedAccounts, ProvidersSetTheFlagsAndTheDisplay) {
    LinkAccountManager& links = *LinkAccountManager::Ins();
    platform::Settings::Override("standIns.auth.providers", "");
    links.CheckLinkedAccounts();
    EXPECT_TRUE(links.IsAnonymous());
    platform::Settings::Override("standIns.auth.providers", "password,playgames.google.com");
    platform::Settings::Override("standIns.auth.email", "abcdefghi@mail.com");
    links.CheckLinkedAccounts();
    EXPECT_FALSE(links.IsAnonymous());
    EXPECT_TRUE(links.IsEmailLinked());
    EXPECT_TRUE(links.IsPlayGamesLinked());
    // Provider ids are matched whole: "playgames.google.com" contains "google.com" but must not
    // set the Google flag.
    EXPECT_FALSE(links.IsGoogleLinked() || links.IsAppleLinked() || links.IsGameCenterLinked());
    EXPECT_EQ(links.GetUserDisplayInfo(), "Email\nabc***hi@m***.com");
    platform::Settings::Override("standIns.auth.signedIn", false);
    links.CheckLinkedAccounts();
    EXPECT_TRUE(links.IsAnonymous());
    // Signing out makes the account anonymous but leaves the flags of the last reading, so a
    // linked flag alone does not mean that someone is signed in.
    EXPECT_TRUE(links.IsEmailLinked());
    EXPECT_EQ(links.GetUserDisplayInfo(), "Not logged in");
}

// Keeps each toast in order instead of showing it, so a test can compare the whole list.
class ToastShell : public Object, public WaterSortShell {
public:
    std::vector<std::string> toasts;
    void ShowToast(std::string_view message) override { toasts.emplace_back(message); }
};

TEST(WaterSortLinkedAccounts, EachOutcomeLogsAndToastsAndANewLinkReadsTheProvidersAgain) {
    const auto shell = std::make_shared<ToastShell>();
    WaterSortShell::Install(shell.get(), shell);
    LinkAccountManager& links = *LinkAccountManager::Ins();
    platform::Settings::Override("standIns.auth.signedIn", true);
    platform::Settings::Override("standIns.auth.providers", "");
    links.CheckLinkedAccounts();
    // Google has to be unlinked at the start, or the check after the loop would prove nothing.
    ASSERT_FALSE(links.IsGoogleLinked());
    platform::Settings::Override("standIns.auth.providers", "google.com");
    platform::Settings::Override("standIns.auth.email", "ada@mail.com");
    // CurrentUser is dereferenced unchecked, which relies on signedIn being set to true above.
    const platform::AuthUser user = *platform::Auth::CurrentUser();

    const std::vector<std::tuple<std::function<void()>, std::string, std::string>> outcomes = {
        {[&] { links.OnLinkAccountSuccess(&user); }, "Account linked successfully: ada@mail.com",
         "Account linked successfully!"},
        {[&] { links.OnLinkAccountFailed("ERROR_CREDENTIAL_ALREADY_IN_USE"); },
         "Link account failed: ERROR_CREDENTIAL_ALREADY_IN_USE", "Failed to link account. Please try again."},
        {[&] { links.OnAuthenticateSuccess(&user); }, "Re-authenticated successfully: ada@mail.com",
         "Authentication successful!"},
        {[&] { links.OnAuthenticateFailed("ERROR_NETWORK_REQUEST_FAILED"); },
         "Authentication failed: ERROR_NETWORK_REQUEST_FAILED",
         "Authentication failed. Please check your connection or try again later."},
    };
    for (const auto& [outcome, line, toast] : outcomes) {
        // A fresh capture and an emptied toast list for each outcome keep an earlier one's
        // messages from passing for this one's.
        LogCapture log;
        shell->toasts.clear();
        outcome();
        EXPECT_TRUE(log.Has(line)) << line;
        EXPECT_EQ(shell->toasts, std::vector<std::string>{toast});
    }
    // The test has not called CheckLinkedAccounts since it set "google.com", so the flag can only
    // have come from the outcomes themselves.
    EXPECT_TRUE(links.IsGoogleLinked()) << "the link's success reads the providers again";
    EXPECT_FALSE(links.IsAnonymous());
    // Without a user a success still toasts, and logs no address.
    LogCapture log;
    shell->toasts.clear();
    links.OnAuthenticateSuccess(nullptr);
    EXPECT_FALSE(log.Has("Re-authenticated successfully"));
    EXPECT_EQ(shell->toasts, std::vector<std::string>{"Authentication successful!"});
    WaterSortShell::Uninstall(shell.get());
    platform::Settings::Override("standIns.auth.providers", "");
}

} // namespace
} // namespace CoreKavo
