// A board row as the player sees it, and the board tab that waits for the first confirmed profile.
#include "app/shell/player/UserProperty.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "framework/store/leaderboards/LeaderboardScore.h"
#include "games/tilematch/leaderboard/LeaderboardScreen.h"
#include "tests/support/Harness.h"

namespace Match3::Feature::FLeaderboard {
namespace {

// The "@" names join the component's fields to the children below. The three frames and three
// colours serve ranks 1 to 3, and the default colour serves a row without a medal. Mine starts
// hidden, so the component itself has to show it for the player's own row.
const char* const kRow = R"(
Match3.Feature.FLeaderboard.UIPlayerRecord:
  nameText: "@Player"
  rankText: "@Rank"
  playerAvatar: "@Avatar"
  defaultAvatar: icon/avatar-1
  rankFrameImage: "@Medal"
  rankFrames: [app/shell/leaderboard/medal-gold, app/shell/leaderboard/medal-silver, app/shell/leaderboard/medal-bronze]
  rankTextColors: ["#ff0000", "#00ff00", "#0000ff"]
  rankTextDefaultColor: "#ffffff"
  myFrame: "@Mine"
children:
  - {name: Mine, active: false}
  - {name: Medal, Image: {}}
  - {name: Rank, Label: {}}
  - {name: Avatar, Image: {}}
  - {name: Player, Label: {}}
)";

TEST(TileMatchBoardRow, RankLookAvatarAndTheOwnRowFollowTheRow) {
    struct Case {
        int rank;
        std::string userId;
        std::string metadata;
        bool framed;
        Color colour;
        std::string avatar;
        bool mine;
    };
    UserProperty::SetUserId("me-42");
    // Rank 3 takes the third colour, blue, so a rank maps to index rank - 1. Rank 4 lies past the
    // three entries and rank 0 before them, so both show white and no medal. Empty metadata and
    // text that is not JSON both fall back to the default avatar instead of failing.
    const Case cases[] = {
        {1, "me-42", R"({"avatarId": 3})", true, Color(1, 0, 0, 1), "icon/avatar-3", true},
        {3, "other", "", true, Color(0, 0, 1, 1), "icon/avatar-1", false},
        {4, "other", "not json", false, Color(1, 1, 1, 1), "icon/avatar-1", false},
        // An avatar that no picture has shows the default one.
        {0, "other", R"({"avatarId": 999})", false, Color(1, 1, 1, 1), "icon/avatar-1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // Built anew for each case, so a medal or own-row frame shown for one row cannot carry
        // over to the next.
        const Ref<Node> root = Build(kRow);
        RunFrames(1);
        auto score = std::make_shared<zelto::LeaderboardScore>();
        score->userId = c.userId;
        score->userName = "<b>Lena</b>";
        score->rank = c.rank;
        score->metadata = c.metadata;
        root->Get<UIPlayerRecord>()->SetData(score);
        EXPECT_EQ(root->FindChild("Medal")->IsActiveSelf(), c.framed);
        EXPECT_EQ(root->FindChild("Rank")->Get<Label>()->GetColor(), c.colour);
        EXPECT_EQ(root->FindChild("Avatar")->Get<Image>()->GetSprite().Name(), c.avatar);
        EXPECT_EQ(root->FindChild("Mine")->IsActiveSelf(), c.mine);
        root->Destroy();
    }
}

TEST(TileMatchBoardTab, ShowsOnceTheFirstProfileIsConfirmed) {
    UserProperty::IsFirstChangeName.Set(0);
    const Ref<Node> root = Build(R"(
Match3.Feature.FLeaderboard.LeaderboardTabControl: {leaderboardTabNode: "@Tab"}
children: [{name: Tab}]
)");
    RunFrames(1);
    EXPECT_FALSE(root->FindChild("Tab")->IsActiveSelf());
    // No frame runs between this and the check, so the control must answer the change of the
    // property itself and not look for it each frame.
    UserProperty::IsFirstChangeName.Set(1);
    EXPECT_TRUE(root->FindChild("Tab")->IsActiveSelf());
}

// A reload switches the lists off at once and back on 0.1 s later; a second one in between ends on too.
TEST(TileMatchBoardTab, AReloadBringsTheListsBackAndTwoCloseTogetherEndOn) {
    for (const std::string mode : {"Match3", "Ziriz2"}) {
        SCOPED_TRACE(mode);
        const Ref<Node> root = Build(mode +
                                     ".Feature.FLeaderboard.CheckLeaderboard: {leaderboardNode: \"@Lists\"}\n"
                                     "children: [{name: Lists}]");
        RunFrames(1);
        Node& lists = *root->FindChild("Lists");
        // Both modes' components are reached through their common base, so one body tests the two.
        auto& reload = *root->Get<tilematch::leaderboard::CheckLeaderboardBase>();
        EXPECT_TRUE(lists.IsActiveSelf());
        reload.ReloadLeaderboard();
        EXPECT_FALSE(lists.IsActiveSelf());
        RunSeconds(0.05f);
        // The second reload comes at 0.05 s, before the first has brought the lists back at 0.1 s.
        // Its own return is due at 0.15 s, and the last check, at 0.25 s, lies after both.
        reload.ReloadLeaderboard();
        EXPECT_FALSE(lists.IsActiveSelf());
        RunSeconds(0.2f);
        EXPECT_TRUE(lists.IsActiveSelf());
        root->Destroy();
        RunFrames(1);
    }
}

} // namespace
} // namespace Match3::Feature::FLeaderboard
