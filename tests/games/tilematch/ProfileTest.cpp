// The triple mode's profile: the rename widget checks a name as its field loses the focus and puts a refused one back,
// the avatar grid marks the chosen avatar, and the first confirmation pays its bonus once, however often it is tapped.
#include <set>

#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/TextField.h"
#include "engine/views/Popups.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "games/tilematch/leaderboard/ProfilePopup.h"
#include "games/tilematch/rewards/ChestPopup.h"
#include "games/tilematch/rewards/PairChestPopup.h"
#include "platform/backend/Backend.h"
#include "platform/backend/LocalBackend.h"
#include "platform/http/Http.h"
#include "tests/support/Harness.h"

namespace Match3::Feature::FLeaderboard {
namespace {

// The table's rows run in order on one widget, so a name accepted in one row becomes the name that
// later refusals fall back to. The stored name stays "Anna" throughout, which the last check
// relies on.
TEST(TileMatchProfile, TheRenameWidgetKeepsOnlyAFairNameAndSaysWhyItRefusesOne) {
    UserProperty::SetName("Anna");
    const Ref<Node> root = Build(R"(
Canvas: {}
children:
  - {name: Field, use: kit/text-field}
  - {name: Warning, Label: {}, active: false}
  - name: Rename
    Match3.Feature.FLeaderboard.UIRenameButton:
      {nameInput: "@Field", notiName: "@Warning", notiNode: "@Warning",
       forbiddenNames: games/tilematch/leaderboard/forbidden-names}
)");
    RunFrames(1);
    TextField& field = *root->FindChild("Field")->Get<TextField>();
    Node& warning = *root->FindChild("Warning");
    // The rows that break the length or character rule share this text. The empty name expects its
    // own wording, with 13 in place of 17, so the two strings can't be merged.
    const auto length = "The Name must be between 4 and 17 characters long and contains no special character!";
    // A null warning means the name is accepted and the warning node must be inactive. The kept
    // text is what the field must show once it has lost the focus.
    struct Case {
        const char* typed;
        const char* warning;
        const char* kept;
    };
    // The order of the rows matters: "Le na" is accepted in the seventh, so "Xy" in the eighth
    // falls back to it and not to "Anna". A space is refused at the start of a name, as in "
    // Lena", but accepted inside one.
    const Case cases[] = {
        {"Ab", length, "Anna"},
        {"Le#na", length, "Anna"},
        {"Lena\\", length, "Anna"},
        {" Lena", length, "Anna"},
        {"", "The Name must be between 4 and 13 characters long and contains no special character!", "Anna"},
        {"idiot", "Sorry, this name is not allowed. Please choose another name", "Anna"},
        {"Le na", nullptr, "Le na"},
        // The field returns to the last accepted name, not the stored one.
        {"Xy", length, "Le na"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The check runs on the loss of focus, so the field has to gain the focus before each name
        // is typed.
        field.Focus();
        field.SetText(c.typed);
        field.Unfocus();
        EXPECT_EQ(field.Text(), c.kept);
        EXPECT_EQ(warning.IsActiveSelf(), c.warning != nullptr);
        if (c.warning) EXPECT_EQ(warning.Get<Label>()->Text(), c.warning);
    }
    EXPECT_EQ(UserProperty::Name(), "Anna") << "a name is kept only by the profile's confirmation";
}

TEST(TileMatchProfile, TheGridMarksTheChosenAvatarAndTheFirstConfirmationPaysOnce) {
    // The confirmation waits for the boards to take the new name and avatar.
    zelto::GlobalConfig::Ins()->SelectProfile();
    // Requests to the backend's origin are answered in-process by the local backend, so the
    // confirmation below can finish without a network.
    platform::Http::ServeLocally(std::string(platform::LocalBackend::Origin), [](const platform::HttpRequest& request) {
        return platform::LocalBackend::Instance().Handle(request);
    });
    UserProperty::SetName("Anna");
    // Avatar 2 is the mark the grid must open with. The flag at 0 means the first confirmation is
    // still to come, and it turns to 1 once that has gone through.
    UserProperty::playerAvatarId.Set(2);
    UserProperty::IsFirstChangeName.Set(0);
    int changes = 0;
    ProfilePopup::onProfileChanged.Add(App, [&] { ++changes; });
    const Ref<ProfilePopup> popup = ProfilePopup::Show();
    EXPECT_EQ(ProfilePopup::Show(), popup) << "a second show while it is open does nothing";
    RunSeconds(1);
    Node& root = popup->GetNode();
    // Collects the ids of all eight cells whose mark is on. Comparing the whole list with a single
    // id shows both that the right cell is marked and that no other one is.
    const auto marked = [&] {
        std::vector<int> ids;
        for (int id = 1; id <= 8; ++id) {
            if (root.FindDescendant("Avatar" + std::to_string(id))->FindChild("Selected")->IsActiveSelf()) {
                ids.push_back(id);
            }
        }
        return ids;
    };
    EXPECT_EQ(marked(), std::vector<int>{2});
    EXPECT_TRUE(root.FindDescendant("Notification")->IsActiveSelf());
    // Drops whatever the opening of the popup announced, so the count below comes from the avatar
    // tap alone.
    changes = 0;
    root.FindDescendant("Avatar5")->Get<UIAvatarElement>()->SetPlayerAvatar();
    EXPECT_EQ(marked(), std::vector<int>{5});
    EXPECT_GE(changes, 1);

    // Counts the visible popups named "Chest" instead of asking whether one exists, so a second
    // chest opened by the second confirmation would show up as 2.
    const auto chests = [] {
        return std::ranges::count_if(Popups::Visible(),
                                     [](const Ref<Popup>& shown) { return shown->GetNode().Name() == "Chest"; });
    };
    EXPECT_EQ(chests(), 0);
    // The flag is still 0 right after this call because the request is under way. The second call
    // therefore arrives while the flag can't yet turn it away, and still just one chest may open.
    popup->ConfirmHandler();
    EXPECT_EQ(UserProperty::IsFirstChangeName(), 0) << "still sending";
    popup->ConfirmHandler();
    RunSeconds(2);
    EXPECT_EQ(UserProperty::IsFirstChangeName(), 1);
    EXPECT_EQ(UserProperty::playerAvatarId(), 5);
    EXPECT_EQ(Popups::LastShownName(), "Chest");
    EXPECT_EQ(chests(), 1);
}

// The pair mode forbids a listed word anywhere in the name, in any case, and shows the chosen avatar large.
TEST(TileMatchProfile, ThePairProfileForbidsAListedWordInsideANameAndShowsTheChosenAvatar) {
    UserProperty::SetName("Anna");
    UserProperty::playerAvatarId.Set(2);
    const Ref<Ziriz2::Feature::FLeaderboard::ProfilePopup> popup = Ziriz2::Feature::FLeaderboard::ProfilePopup::Show();
    ASSERT_TRUE(popup);
    RunSeconds(1);
    Node& root = popup->GetNode();
    Image& large = *root.FindDescendant("ShowAvatar")->Get<Image>();
    EXPECT_EQ(large.GetSprite(), Sprite::Find("icon/avatar-2"));
    root.FindDescendant("Avatar7")->Get<Ziriz2::Feature::FLeaderboard::UIAvatarElement>()->SetPlayerAvatar();
    EXPECT_EQ(large.GetSprite(), Sprite::Find("icon/avatar-7"));

    TextField& field = *root.FindDescendant("NameInput")->Get<TextField>();
    // "xxIDIOTxx" holds a listed word in other letter case and between other letters, so the field
    // goes back to "Anna". "Lena" is then accepted and stays.
    for (const auto& [typed, kept] : {std::pair{"xxIDIOTxx", "Anna"}, {"Lena", "Lena"}}) {
        field.Focus();
        field.SetText(typed);
        field.Unfocus();
        EXPECT_EQ(field.Text(), kept) << typed;
    }
    // The label still holds the refusal's words although "Lena" was accepted after it. This checks
    // the text, not whether the warning is active.
    EXPECT_EQ(root.FindDescendant("Warning")->Get<Label>()->Text(),
              "Sorry, this name is not allowed. Please choose another name");

    // The first confirmation pays its bonus in the pair mode's own chest, in Cash.
    UserProperty::IsFirstChangeName.Set(0);
    // Starting from zero makes the balance checked below equal to the bonus itself.
    Cash::SetValue(0);
    popup->ConfirmHandler();
    RunSeconds(2);
    // Each mode has its own class called ChestPopup, so the search goes by type: the pair's must
    // be there and the triple's must not.
    EXPECT_TRUE(World::Find<Ziriz2::ChestPopup>());
    EXPECT_FALSE(World::Find<Match3::ChestPopup>());
    EXPECT_EQ(Cash::Value(), 10000);
    // Closes the chest and whatever else is open, and gives the hiding a second to run, so that no
    // popup is left over for the next test.
    Popups::HideAll();
    RunSeconds(1);
}

TEST(TileMatchProfile, ANewPlayersNumberHasEightDigitsAndTheAvatarIsAConfiguredOne) {
    std::set<std::string> numbers;
    for (int i = 0; i < 50; ++i) {
        const std::string number = UserProfileHandler::generateID();
        EXPECT_EQ(number.size(), 8u) << number;
        EXPECT_TRUE(std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) << number;
        numbers.insert(number);
    }
    // The set drops repeats, so at least 46 different numbers out of 50 are needed. Up to four
    // chance repeats are tolerated, while a generator stuck on a few values fails.
    EXPECT_GT(numbers.size(), 45u);

    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) {
        // 0 lies outside the expected ids 1 to 8, so a draw that left the value alone would put 0
        // in the set instead of passing off the previous round's avatar as a new one.
        UserProperty::playerAvatarId.Set(0);
        UserProfileHandler::RandomAvatar();
        drawn.insert(static_cast<int>(UserProperty::playerAvatarId()));
    }
    // The sets must match exactly, so no id may be missing and no other may appear. With an even
    // draw, the chance that 100 rounds miss one of the eight is about 1 in 80,000.
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    UserProperty::playerAvatarId.Set(3);
    EXPECT_EQ(UserProfileHandler::GetPlayerAvatar(), Sprite::Find("icon/avatar-3"));
    // Without an argument the stored id is used. An id with no avatar behind it, such as 99, gives
    // an empty sprite, which tests as false.
    EXPECT_FALSE(UserProfileHandler::GetPlayerAvatar(99));
}

} // namespace
} // namespace Match3::Feature::FLeaderboard
