#include "app/features/pass/SeasonPassPopup.h"
#include "app/shell/loading/LoadingPopup.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/TrackingHandler.h"
#include "app/shell/player/UserProperty.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/progression/arena/UserArena.h"
#include "framework/store/purchases/IAPManager.h"
#include "framework/ui/collecting/CollectStatHandler.h"
#include "platform/storage/DiskWriter.h"
#include "tests/support/Harness.h"

namespace Feature::Pass {
namespace {

using namespace zelto;

TEST(SeasonPass, ThePremiumPassFromTheStoreOpensTheGoldOfTheLevelsPassedAndEachRewardPaysOnceAcrossAKill) {
    EarlierRun([] {
        IAPManager::Ins()->Init();
        UserArena::Ins()->UpdateSeason();
        RunFrames(10);
        // Seven wins: levels 1 and 2 (30 each) passed, 10 towards level 3.
        for (int win = 0; win < 7; ++win) TrackingHandler::RecordWin();
        ASSERT_EQ(UserArena::Ins()->Level(), 3);
        // As the periodic save would have, before the player opens the pass.
        LocalData::Save(*UserArena::Ins());
        SeasonPassPopup::Show();
        RunSeconds(1);
        World::FindNode("PremiumOffer")->FindDescendant("Buy")->Get<Button>()->Click();
        RunFrames(2);
        World::FindNode("ConfirmPurchase")->Get<Button>()->Click();
        RunUntil([] { return UserArena::Ins()->PaidPremium(); });
        platform::DiskWriter::Wait();
        RunFrames(1);
    });
    const Ref<UserArena> arena = UserArena::Ins();
    ASSERT_TRUE(arena->PaidPremium());
    EXPECT_EQ(arena->EXP(), 10);
    for (const int level : {1, 2}) {
        EXPECT_TRUE(arena->CanClaimReward(level, false));
        EXPECT_TRUE(arena->CanClaimReward(level, true));
    }
    EXPECT_FALSE(arena->CanClaimReward(3, true));

    arena->ClaimReward(2, true);
    arena->ClaimReward(2, true);
    EXPECT_EQ(::Cash::Value(), 25000);
    // The store hands the confirmed order over no more, and the pass stays bought.
    IAPManager::Ins()->Init();
    RunSeconds(2);
    EXPECT_EQ(::Cash::Value(), 25000);
    EXPECT_TRUE(arena->PaidPremium());
    EXPECT_FALSE(arena->CanClaimReward(2, true));
}

// The won level is saved by its game at once; the experience and the wins that it brought must be on the disk with it.
TEST(SeasonPass, AWinsExperienceAndCountsOutliveAKillRightAfterIt) {
    EarlierRun([] {
        UserArena::Ins()->UpdateSeason();
        RunFrames(10);
        LocalData::Save(*UserArena::Ins());
        platform::DiskWriter::Wait();
        TrackingHandler::RecordWin();
    });
    for (const int stat : {UserProperty::SeasonPoints.id, UserProperty::LevelsWon.id, UserProperty::BonusWins.id}) {
        EXPECT_GT(UserData::Stat(stat).AsInt(), 0) << stat;
    }
    EXPECT_EQ(UserArena::Ins()->EXP(), 10);
}

// The menu's strip, hidden while a game is played, shows what the player last saw on it until the first of the won
// experience's stars lands on it, and fills then. A strip made anew, as the menu's scene is after a mini-game, and
// what a kill cut off from the menu show the live level at once, and fly no more.
TEST(SeasonPass, TheMenuStripFillsAsTheStarsOfWhatWasWonAwayFromItLandAndNeverTwice) {
    EarlierRun([] {
        UserArena::Ins()->UpdateSeason();
        RunFrames(10);
        const Ref<Node> strip = Build("use: app/features/pass/button");
        RunFrames(2);
        strip->SetActive(false);
        TrackingHandler::RecordWin();
    });
    UserArena::Ins()->UpdateSeason();
    int flights = 0;
    const auto build = [&flights] {
        const Ref<Node> strip = Build("use: app/features/pass/button");
        strip->Get<CollectStatHandler>()->onStart.Add(App, [&flights] { ++flights; });
        return strip;
    };
    const auto shown = [](const Ref<Node>& strip) {
        const auto text = [&strip](const char* name) { return strip->FindDescendant(name)->Get<Label>()->Text(); };
        return text("PassLevel") + " " + text("Count");
    };
    const auto require = [] { return std::to_string(UserArena::Ins()->Require()); };
    const auto winThree = [] {
        for (int win = 0; win < 3; ++win) TrackingHandler::RecordWin();
    };
    Ref<Node> strip = build();
    RunSeconds(3);
    EXPECT_EQ(shown(strip), "1 10 / 30");
    EXPECT_EQ(flights, 0);

    // Level 1 done, and 10 towards level 2.
    strip->SetActive(false);
    winThree();
    strip->SetActive(true);
    RunSeconds(0.5f);
    EXPECT_EQ(flights, 1);
    EXPECT_EQ(shown(strip), "1 10 / 30");
    RunSeconds(4);
    EXPECT_EQ(shown(strip), "2 10 / " + require());

    strip->SetActive(false);
    strip->SetActive(true);
    RunSeconds(3);
    EXPECT_EQ(flights, 1);
    EXPECT_EQ(shown(strip), "2 10 / " + require());

    strip->Destroy();
    RunFrames(1);
    winThree();
    strip = build();
    RunSeconds(3);
    EXPECT_EQ(flights, 1);
    EXPECT_EQ(shown(strip), "3 10 / " + require());
}

// Coming home from a mini-game, the loading screen covers the menu for a while: the stars wait until it has gone.
TEST(SeasonPass, TheStripsStarsWaitForTheLoadingScreenToGo) {
    UserArena::Ins()->UpdateSeason();
    RunFrames(10);
    const Ref<Node> strip = Build("use: app/features/pass/button");
    int flights = 0;
    strip->Get<CollectStatHandler>()->onStart.Add(App, [&flights] { ++flights; });
    RunFrames(2);
    strip->SetActive(false);
    TrackingHandler::RecordWin();
    LoadingPopup::Show(2);
    RunFrames(2);
    strip->SetActive(true);
    RunSeconds(1.5f);
    EXPECT_EQ(flights, 0);
    RunSeconds(3);
    EXPECT_EQ(flights, 1);
    EXPECT_EQ(strip->FindDescendant("Count")->Get<Label>()->Text(), "10 / 30");
}

} // namespace
} // namespace Feature::Pass
