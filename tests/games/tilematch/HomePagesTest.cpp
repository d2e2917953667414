// The triple home's pages as a player moves between them, the tutorial's actions on them and on its hand, and the
// drawer that slides a note in.
#include "app/shell/player/UserProperty.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/views/Drawer.h"
#include "engine/views/Popups.h"
#include "engine/views/View.h"
#include "framework/ui/tutorial/UITutorialHand.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/shop/WeeklyShop.h"
#include "games/tilematch/tutorial/TutorialController.h"
#include "games/tilematch/widgets/HomePages.h"
#include "tests/support/Harness.h"

namespace Match3 {
namespace {

// Keeps both messages in one list in the order they come, so a test sees whether each exit follows
// its entry and whether any comes twice.
struct RoomListener : Component {
    void Shown() { heard.push_back("ShowRoomTab"); }
    void Hidden() { heard.push_back("HideRoomTab"); }
    std::vector<std::string> heard;
};

class TileMatchHomePages : public ::testing::Test {
protected:
    void SetUp() override {
        // Each page name is used twice, for a content node (HOME) and for a tab (TabHOME) whose
        // page field points at that content, so the two lists must keep the same names.
        root = Build(R"(
children:
  - {use: games/tilematch/play/world}
  - {name: Root, Match3.GameBroker: {}, Match3.Tutorial.TutorialController: {hand: "@Hand"}}
  - name: Screens
    Canvas: {}
    children:
      - name: Hand
        size: [100, 100]
        at: [0, 200]
        zelto.UITutorialHand: {animator: "@Gesture"}
        children: [{name: Gesture, Animator: {start: rest, states: {rest: {tracks: {scale: {0: 1}}}}}}]
      - {name: TopBar, size: [100, 100]}
      - name: Pages
        anchor: fill
        HitArea: {}
        Match3.UICustomPages: {cursor: "@Cursor", scrollDuration: 0.1, topGroup: "@TopBar"}
        children:
          - name: Contents
            anchor: fill
            children:
              - {name: "${page}", each: [{page: HOME}, {page: SHOP}, {page: LEADERBOARD}, {page: ROOM}],
                 anchor: fill, zelto.UITabContent: {}}
          - {name: Cursor, size: [10, 10]}
          - name: Labels
            children:
              - {name: "Tab${page}", each: [{page: HOME}, {page: SHOP}, {page: LEADERBOARD}, {page: ROOM}],
                 use: framework/ui/tab-item, with: {page: "@${page}"}}
)");
        RunFrames(2);
        pages = root->FindDescendant("Pages")->Get<UICustomPages>();
        listener = root->FindDescendant("Root")->GetOrAdd<RoomListener>();
        // Subscribed after the first two frames, so whatever the pages tell while they start up
        // stays out of the list.
        GameBroker::Subscribe("ShowRoomTab", listener.Get(), &RoomListener::Shown);
        GameBroker::Subscribe("HideRoomTab", listener.Get(), &RoomListener::Hidden);
    }

    // Waits three times the fixture's scroll duration, so the page has settled before the caller
    // looks at it. A failed assertion here returns from this helper alone; the calling test runs
    // on.
    void GoTo(std::string_view page) {
        pages->FocusTab(page);
        RunSeconds(0.3f);
        ASSERT_EQ(pages->LastTabName(), page);
    }

    Ref<Node> root;
    Ref<UICustomPages> pages;
    Ref<RoomListener> listener;
};

TEST_F(TileMatchHomePages, TheRoomIsToldOfItsEntryAndExitAndTheLeaderboardClearsTheTopBar) {
    // With a name already chosen the leaderboard step raises no popup; at 0 it would ask for one,
    // and the popup count at the end would not be zero.
    UserProperty::IsFirstChangeName.Set(1);
    Node& topBar = *root->FindDescendant("TopBar");
    struct Step {
        std::string_view page;
        // The whole list since the start of the test, not what this step adds, as the listener is
        // not cleared between steps.
        std::vector<std::string> heard;
        bool topBarShown;
    };
    // The room is entered from the shop and from the leaderboard, and left for home and for the
    // shop. Moves between other pages add nothing: HOME to LEADERBOARD keeps the list at two
    // entries and takes the top bar away, which the next step must bring back.
    for (const Step& step : {Step{"SHOP", {}, true}, Step{"ROOM", {"ShowRoomTab"}, true},
                             Step{"HOME", {"ShowRoomTab", "HideRoomTab"}, true},
                             Step{"LEADERBOARD", {"ShowRoomTab", "HideRoomTab"}, false},
                             Step{"ROOM", {"ShowRoomTab", "HideRoomTab", "ShowRoomTab"}, true},
                             Step{"SHOP", {"ShowRoomTab", "HideRoomTab", "ShowRoomTab", "HideRoomTab"}, true}}) {
        GoTo(step.page);
        EXPECT_EQ(listener->heard, step.heard) << step.page;
        EXPECT_EQ(topBar.IsActiveSelf(), step.topBarShown) << step.page;
    }
    EXPECT_EQ(Popups::VisibleCount(), 0);
}

TEST_F(TileMatchHomePages, TheLeaderboardAsksForANameUntilOneIsChosen) {
    UserProperty::IsFirstChangeName.Set(0);
    GoTo("LEADERBOARD");
    ASSERT_TRUE(Popups::Top());
    EXPECT_EQ(Popups::LastShownName(), "Profile");
}

TEST_F(TileMatchHomePages, TheTutorialsActionsSwitchTheSwipeAndSetTheHand) {
    Tutorial::TutorialController& tutorial = *Tutorial::TutorialController::Ins();
    tutorial.SetPageDrag(false);
    EXPECT_FALSE(pages->dragEnabled);
    tutorial.SetPageDrag(true);
    EXPECT_TRUE(pages->dragEnabled);

    // The lift adds up; the turn is set, not added.
    Node& hand = *root->FindDescendant("Hand");
    // The hand starts at 200 in the fixture, so 200 + 40 - 15 gives 225; a lift that was set
    // instead would not keep the 40.
    tutorial.SetUIHandPos(40);
    tutorial.SetUIHandPos(-15);
    EXPECT_FLOAT_EQ(hand.AnchoredPosition().y, 225);
    EXPECT_FLOAT_EQ(hand.AnchoredPosition().x, 0);
    tutorial.SetUIHandRotate(30);
    // The same angle a second time: a turn that added up would read 60.
    tutorial.SetUIHandRotate(30);
    EXPECT_NEAR(hand.LocalEulerAngles().z, 30, 1e-3);

    // Cleared first, so a 1 left by earlier play cannot pass for the call's work.
    UserProperty::IsTutorial3.Set(0);
    tutorial.SaveTutorialLv3();
    EXPECT_EQ(UserProperty::IsTutorial3(), 1);
}

TEST(TileMatchNotification, TheDrawerShowsItsNoteAndClosesByItself) {
    const Ref<Node> screen = Build(R"(
Canvas: {}
children:
  - {use: games/tilematch/shell/home})");
    World::Find<View>(Search::IncludeInactive)->Show(Pace::Instant);
    RunFrames(2);
    NotificationDrawer::Show("Daily puzzle", "A new puzzle is ready.");
    const Ref<NotificationDrawer> drawer = NotificationDrawer::Ins();
    ASSERT_TRUE(drawer);
    EXPECT_EQ(drawer->titleText->Text(), "Daily puzzle");
    EXPECT_EQ(drawer->messText->Text(), "A new puzzle is ready.");
    // Half a second in, the drawer is open; at four and a half it has closed with no call from the
    // test, so its stay must end between the two looks.
    RunSeconds(0.5f);
    EXPECT_FALSE(drawer->Get<Drawer>()->IsClosed());
    RunSeconds(4);
    EXPECT_TRUE(drawer->Get<Drawer>()->IsClosed());
}

} // namespace
} // namespace Match3

namespace tilematch::widgets {
namespace {

// Each mode's button target opens that mode's own no-ads popup.
TEST(TileMatchNoAds, EachModesButtonTargetOpensItsOwnPopup) {
    const Ref<Node> node = Node::Create("Targets");
    node->Add<Ziriz2::UIShowPopup>()->ShowNoAds(true);
    RunSeconds(0.5f);
    EXPECT_TRUE(World::Find<Ziriz2::NoAdsPopup>());
    EXPECT_FALSE(World::Find<Match3::NoAdsPopup>());
    // The pair mode's popup gets a second to go before the other target is used on the same node.
    Popups::HideAll();
    RunSeconds(1);
    node->Add<Match3::UIShowPopup>()->ShowNoAds(true);
    RunSeconds(0.5f);
    EXPECT_TRUE(World::Find<Match3::NoAdsPopup>());
    node->Destroy();
}

} // namespace
} // namespace tilematch::widgets
