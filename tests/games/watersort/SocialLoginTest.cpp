// The mode's sign-in step at boot: each kind of player gets its toast and its name, and the step's work always ends,
// also when nobody is signed in, so the boot goes on.
#include <memory>

#include "app/shell/player/UserProperty.h"
#include "engine/input/Clipboard.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "games/watersort/account/LinkButtons.h"
#include "games/watersort/account/SocialLogin.h"
#include "games/watersort/play/WaterSortShell.h"
#include "platform/storage/Settings.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

// Stands in for the mode's shell and keeps the text of each toast, so a case can compare the whole
// list and catch a missing, extra or repeated one.
class ToastShell : public Object, public WaterSortShell {
public:
    std::vector<std::string> toasts;
    void ShowToast(std::string_view message) override { toasts.emplace_back(message); }
};

// One row of the table. The sign-in flags, status and two names are planted before the step runs;
// the toast, name and statusAfter are what it has to leave behind.
struct Case {
    const char* what;
    bool signedIn;
    bool anonymous;
    ChangeNameStatus status;
    const char* storedName;
    const char* accountName;
    std::string toast;
    // Empty: any generated name.
    const char* name;
    // Differs from status only for the two signed-in first logins, which become AutoNamed. The
    // signed-out row stays at FirstLogin.
    ChangeNameStatus statusAfter;
};

TEST(WaterSortSignIn, EachPlayerGetsItsToastAndTheStepCompletes) {
    const std::string guest(ScriptLocalization::TXT_ANONYMOUS_PLEASE_LOG_IN);
    // The names show which source wins: a UserNamed player keeps the stored "Rex" although the
    // account says "Other", while a first login with nothing stored takes "Ada" from the account.
    // The first guest has no account name, and its stored "Uninitialized" has to be replaced.
    const Case cases[] = {
        {"nobody signed in", false, true, ChangeNameStatus::FirstLogin, "", "",
         std::string(ScriptLocalization::TXT_USER_NOT_AUTHENTICATED), "", ChangeNameStatus::FirstLogin},
        {"a returning guest", true, true, ChangeNameStatus::AutoNamed, "Mia", "", guest, "Mia",
         ChangeNameStatus::AutoNamed},
        {"a returning named player", true, false, ChangeNameStatus::UserNamed, "Rex", "Other",
         SocialLogin::HelloText("Rex"), "Rex", ChangeNameStatus::UserNamed},
        {"a first named player", true, false, ChangeNameStatus::FirstLogin, "", "Ada", SocialLogin::HelloText("Ada"),
         "Ada", ChangeNameStatus::AutoNamed},
        {"a first guest", true, true, ChangeNameStatus::FirstLogin, "Uninitialized", "", guest, nullptr,
         ChangeNameStatus::AutoNamed},
    };
    // The config is given the address of this local, so it is cleared again at the end of the
    // test, while the profile still exists.
    zelto::ProfileConfig profile;
    profile.authenticateUser = true;
    zelto::GlobalConfig::Ins()->SetSelectedProfile(&profile);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const auto shell = std::make_shared<ToastShell>();
        WaterSortShell::Install(shell.get(), shell);
        // Each row writes all four settings, the blank ones too, so that no account name or flag
        // carries over from the row before.
        platform::Settings::Override("standIns.auth.signedIn", test.signedIn);
        platform::Settings::Override("standIns.auth.anonymous", test.anonymous);
        platform::Settings::Override("standIns.auth.id", "user-7");
        platform::Settings::Override("standIns.auth.name", test.accountName);
        UserProperty::IsFirstChangeName.Set(static_cast<int>(test.status));
        UserProperty::SetName(test.storedName);
        Finish(SocialLogin::Run());
        // Comparing with a one-element list demands exactly one toast, also for the signed-out
        // player.
        EXPECT_EQ(shell->toasts, std::vector<std::string>{test.toast});
        // A null name and an empty one differ here: "" demands that the name is empty, as in the
        // signed-out row, while nullptr accepts any name that is neither empty nor the
        // "Uninitialized" it started with.
        if (test.name) {
            EXPECT_EQ(UserProperty::Name(), test.name);
        } else {
            EXPECT_FALSE(UserProperty::Name().empty());
            EXPECT_NE(UserProperty::Name(), "Uninitialized");
        }
        EXPECT_EQ(static_cast<ChangeNameStatus>(UserProperty::IsFirstChangeName()), test.statusAfter);
        if (test.signedIn) EXPECT_EQ(UserProperty::UserId(), "user-7");
        WaterSortShell::Uninstall(shell.get());
    }
    // The loop holds only EXPECT checks, which do not return from the test, so a failed case still
    // reaches this line.
    zelto::GlobalConfig::Ins()->SetSelectedProfile(nullptr);
}

TEST(WaterSortAccountButtons, AnUnlinkedButtonOffersToLinkTheOtherPlatformsStaysHiddenAndTheIdIsCopied) {
    const Ref<Node> root = Build(R"(
children:
  - {name: Play, Button: {}, CoreKavo.ButtonLinkPlayGames: {txtLabel: "@Play/Text", objLogged: "@Play/Done"},
     children: [{name: Text, Label: {}}, {name: Done}]}
  - {name: Centre, Button: {}, CoreKavo.ButtonLinkGameCenter: {}}
  - {name: Copy, Button: {}, CoreKavo.ButtonCopyID: {}}
)");
    // The component gives its node a new name, so the lookup goes by type and not by the "Play" of
    // the layout.
    const Ref<ButtonLinkPlayGames> play = root->GetInChildren<ButtonLinkPlayGames>(Search::IncludeInactive);
    ASSERT_TRUE(play);
    EXPECT_EQ(play->GetNode().Name(), "Button - PlayGames");
    EXPECT_TRUE(play->GetNode().IsActiveSelf());
    EXPECT_FALSE(play->IsLinked());
    EXPECT_EQ(play->GetNode().FindChild("Text")->Get<Label>()->Text(), "Login");
    // The layout leaves Done active, so finding it inactive shows that the button itself turned it
    // off.
    EXPECT_FALSE(play->GetNode().FindChild("Done")->IsActiveSelf());
    // Linking starts by hiding the button and every popup.
    play->OnButtonClicked();
    EXPECT_FALSE(play->GetNode().IsActiveSelf());
    // This button has hidden its own node, so the search must include inactive nodes to find it.
    const Ref<ButtonLinkGameCenter> centre = root->GetInChildren<ButtonLinkGameCenter>(Search::IncludeInactive);
    EXPECT_EQ(centre->GetNode().Name(), "Button - GameCenter");
    EXPECT_FALSE(centre->GetNode().IsActiveSelf());

    root->FindChild("Copy")->Get<Button>()->onClick();
    // The id depends on what ran earlier in the process, so both outcomes are accepted: the id
    // itself, or "Unknown" when there is none.
    const std::string id = UserProperty::UserId();
    EXPECT_EQ(Clipboard::Text(), id.empty() ? "Unknown" : id);
}

} // namespace
} // namespace CoreKavo
