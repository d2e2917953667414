// The triple home's feature buttons: hidden below their unlock level, queued by the level-complete popup's badge at
// exactly that level, and popped in one at a time once the rating prompt has been shown; an unlock that ends under a
// popup or loses its button never keeps the screen blocked or the queue stalled. Also the pair mode's break-ad timer.
#include "app/shell/player/UserProperty.h"
#include "engine/core/time/Calendar.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"
#include "games/tilematch/rewards/ChestPopup.h"
#include "games/tilematch/rewards/PairLevelCompletePopup.h"
#include "games/tilematch/unlock/BreakAdsController.h"
#include "games/tilematch/unlock/FeatureUnlock.h"
#include "games/tilematch/widgets/UIKit.h"
#include "tests/support/Harness.h"

namespace Match3::Feature {
namespace {

// Counts the openings of its feature; the base marks it open.
class CountingButton : public UIBaseFeatureButton {
public:
    explicit CountingButton(FeatureUnlock feature) : UIBaseFeatureButton(static_cast<int>(feature)) {}
    void ButtonHandler() override {
        UIBaseFeatureButton::ButtonHandler();
        ++opened;
    }
    int opened = 0;
};

template <FeatureUnlock feature>
class ButtonOf : public CountingButton {
public:
    ButtonOf() : CountingButton(feature) {}
};

struct Home {
    Home() {
        root = Node::Create("Home");
        mask = Node::Create("Mask", root);
        mask->SetActive(false);
        root->Add<MaskRaycastHandler>()->maskRaycastImg = mask;
        manager = root->Add<FeatureUnlockManager>();
        noti = Node::Create("Noti", root)->Add<UIFeatureUnlockNoti>();
        noti->notiNode = Node::Create("Badge", &noti->GetNode());
    }
    template <FeatureUnlock feature>
    Ref<CountingButton> Add(const std::string& name) {
        const Ref<Node> slot = Node::Create(name, root);
        Node::Create(name + "Button", slot)->Add<Button>();
        Ref<CountingButton> button = slot->Add<ButtonOf<feature>>();
        RunFrames(1);
        return button;
    }
    static bool Shown(const Ref<CountingButton>& button) { return button->ButtonNode()->IsActive(); }

    Ref<Node> root;
    Ref<Node> mask;
    Ref<FeatureUnlockManager> manager;
    Ref<UIFeatureUnlockNoti> noti;
};

TEST(TileMatchFeatureUnlock, AButtonShowsFromItsUnlockLevelAndAJumpPastItQueuesNothing) {
    // Piggy unlocks at 6, the daily puzzle at 11 and the lucky box at 13.
    const std::tuple<int, bool, bool, bool> cases[] = {
        {0, false, false, false}, {5, false, false, false}, {6, true, false, false},
        {12, true, true, false},  {13, true, true, true},   {40, true, true, true},
    };
    Home home;
    const Ref<CountingButton> piggy = home.Add<FeatureUnlock::Piggy>("Piggy");
    const Ref<CountingButton> daily = home.Add<FeatureUnlock::DailyPuzzle>("Daily");
    const Ref<CountingButton> lucky = home.Add<FeatureUnlock::LuckyBox>("Lucky");
    for (const auto& [level, piggyShown, dailyShown, luckyShown] : cases) {
        UserProperty::ProgressLevel.Set(level);
        UserProperty::Match3Level.Set(level + 1);
        EXPECT_EQ(Home::Shown(piggy), piggyShown) << level;
        EXPECT_EQ(Home::Shown(daily), dailyShown) << level;
        EXPECT_EQ(Home::Shown(lucky), luckyShown) << level;
    }
    // 40 equals no unlock level: the badge stays off and nothing waits.
    home.noti->CheckFeatureUnlock();
    EXPECT_FALSE(home.manager->HaveNewFeatureUnlock());
    EXPECT_FALSE(home.noti->notiNode->IsActive());
}

TEST(TileMatchFeatureUnlock, TwoUnlocksAtOneLevelWaitForTheRatingThenPlayOneAfterTheOthersFeatureCloses) {
    Home home;
    // The daily login and the lucky box share their unlock level, 13.
    const Ref<CountingButton> first = home.Add<FeatureUnlock::DailyLogin>("Login");
    const Ref<CountingButton> second = home.Add<FeatureUnlock::LuckyBox>("Lucky");
    UserProperty::ProgressLevel.Set(13);
    home.noti->CheckFeatureUnlock();
    EXPECT_TRUE(home.noti->notiNode->IsActive());
    EXPECT_TRUE(home.manager->HaveNewFeatureUnlock());
    // Queued buttons stay hidden until their turn, and nothing plays before the rating prompt.
    EXPECT_FALSE(Home::Shown(first));
    EXPECT_FALSE(home.manager->IsFeatureUnlockAvailable());
    home.manager->PlayUnlockFeatureAnimation();
    EXPECT_TRUE(home.mask->IsActive());
    RunSeconds(0.3f);
    EXPECT_TRUE(Home::Shown(first));
    EXPECT_FALSE(Home::Shown(second));
    RunSeconds(1.5f);
    EXPECT_EQ(first->opened, 1);
    EXPECT_FALSE(home.mask->IsActive());
    EXPECT_TRUE(home.manager->HaveAnyFeatureIsOpen());
    RunSeconds(2);
    EXPECT_FALSE(Home::Shown(second)) << "the second waits while the first feature is open";

    UserProperty::IsRating.Set(1);
    first->OnCloseFeature();
    RunSeconds(1.5f);
    EXPECT_TRUE(Home::Shown(second));
    EXPECT_EQ(second->opened, 1);
    EXPECT_EQ(first->opened, 1);
    EXPECT_FALSE(home.manager->HaveNewFeatureUnlock());
    EXPECT_FALSE(home.mask->IsActive());
}

TEST(TileMatchFeatureUnlock, AnUnlockEndingUnderAPopupRevealsTheButtonAndLetsGoWithoutOpening) {
    Home home;
    const Ref<CountingButton> piggy = home.Add<FeatureUnlock::Piggy>("Piggy");
    UserProperty::ProgressLevel.Set(6);
    UserProperty::IsRating.Set(1);
    // Checked twice at one level: it is queued twice and plays twice.
    home.noti->CheckFeatureUnlock();
    home.noti->CheckFeatureUnlock();
    ASSERT_EQ(home.manager->FeatureUnlockQueue.size(), 2u);
    ChestRewards rewards;
    rewards["Coin"] = 10;
    ChestPopup::Show(ChestRewardType::DAILYPUZZLE, rewards, 7);
    RunFrames(2);
    ASSERT_TRUE(Popups::AnyVisible());
    home.manager->PlayUnlockFeatureAnimation();
    RunSeconds(1.05f);
    EXPECT_EQ(piggy->opened, 0);
    EXPECT_TRUE(Home::Shown(piggy));
    EXPECT_FALSE(home.mask->IsActive());
    EXPECT_EQ(home.manager->FeatureUnlockQueue.size(), 1u);
    // Not opened, so the queue goes on by itself with the second entry.
    RunSeconds(0.2f);
    EXPECT_TRUE(home.mask->IsActive());
    RunSeconds(1.5f);
    EXPECT_EQ(piggy->opened, 0);
    EXPECT_FALSE(piggy->isPlayAnimation);
    EXPECT_FALSE(home.mask->IsActive());
    EXPECT_TRUE(home.manager->FeatureUnlockQueue.empty());
}

TEST(TileMatchFeatureUnlock, ADestroyedQueuedButtonLeavesBothListsAndTheNextPlays) {
    Home home;
    const Ref<CountingButton> gone = home.Add<FeatureUnlock::DailyLogin>("Login");
    const Ref<CountingButton> next = home.Add<FeatureUnlock::LuckyBox>("Lucky");
    UserProperty::ProgressLevel.Set(13);
    UserProperty::IsRating.Set(1);
    home.noti->CheckFeatureUnlock();
    gone->GetNode().Destroy();
    RunFrames(2);
    EXPECT_EQ(home.manager->uiBaseFeatureButtons.size(), 1u);
    ASSERT_EQ(home.manager->FeatureUnlockQueue.size(), 1u);
    home.manager->PlayUnlockFeatureAnimation();
    RunSeconds(1.5f);
    EXPECT_EQ(next->opened, 1);
    EXPECT_FALSE(home.mask->IsActive());
}

} // namespace
} // namespace Match3::Feature

namespace Ziriz2::Feature {
namespace {

TEST(TileMatchBreakAds, TheCountdownRunsForNonVipPlayersOnlyAndEachLeadsToOneCheck) {
    Calendar::SetUtcNow({2026, 12, 29, 12});
    const Ref<BreakAdsController> controller = Node::Create("BreakAds")->Add<BreakAdsController>();
    // A check without a countdown changes nothing.
    controller->CheckAndShowBreakAds();
    EXPECT_FALSE(controller->isCountDown);

    UserProperty::Vip.Set(1);
    controller->StartCountDown();
    EXPECT_FALSE(controller->isCountDown) << "a VIP player gets no break ads";

    UserProperty::Vip.Set(0);
    controller->StartCountDown();
    EXPECT_FALSE(controller->isCountDown) << "no break without interstitials to show";

    // A running countdown, checked before its end: the ad stays unshown and the countdown is spent.
    controller->isCountDown = true;
    controller->breakAdsTime.UpdateTimeBySecond("kTime40", controller->timeCoundDown);
    EXPECT_NEAR(controller->breakAdsTime.DiffSeconds(), 60, 1);
    Calendar::SetUtcNow({2026, 12, 29, 12, 0, 30});
    controller->CheckAndShowBreakAds();
    EXPECT_FALSE(controller->isCountDown);
    // Run out: the check shows its ad and is spent as well.
    controller->isCountDown = true;
    Calendar::SetUtcNow({2026, 12, 29, 12, 2, 0});
    EXPECT_LE(controller->breakAdsTime.DiffSeconds(), 0);
    controller->CheckAndShowBreakAds();
    EXPECT_FALSE(controller->isCountDown);
}

} // namespace
} // namespace Ziriz2::Feature

namespace Ziriz2::Feature {
namespace {

class PairLuckyBoxButton : public UIBaseFeatureButton {
public:
    PairLuckyBoxButton() : UIBaseFeatureButton(static_cast<int>(FeatureUnlock::LuckyBox)) {}
};

// The pair's summary of a won level queues the home feature that the level reached unlocks, and shows its badge.
TEST(TileMatchFeatureUnlock, ThePairsSummaryQueuesTheFeatureItsLevelUnlocks) {
    const Ref<Node> home = Node::Create("PairHome");
    const Ref<FeatureUnlockManager> manager = home->Add<FeatureUnlockManager>();
    const Ref<Node> slot = Node::Create("Lucky", home);
    Node::Create("LuckyButton", slot)->Add<Button>();
    slot->Add<PairLuckyBoxButton>();
    RunFrames(1);
    const int unlock = UnlockModeOf().unlockLevel(static_cast<int>(FeatureUnlock::LuckyBox));
    UserProperty::ProgressLevel.Set(unlock - 1);
    LevelCompletePopup::Show(unlock, 3, true, false);
    RunSeconds(1);
    EXPECT_TRUE(manager->HaveNewFeatureUnlock());
    EXPECT_TRUE(World::FindNode("UnlockBadge"));
}

} // namespace
} // namespace Ziriz2::Feature
