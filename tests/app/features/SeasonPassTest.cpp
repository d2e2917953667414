#include "app/features/pass/SeasonPassPopup.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/TrackingHandler.h"
#include "app/shell/player/UserProperty.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/progression/arena/UserArena.h"
#include "framework/store/purchases/IAPManager.h"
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

} // namespace
} // namespace Feature::Pass
