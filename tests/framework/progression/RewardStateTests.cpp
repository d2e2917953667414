/*
 * Plays seasons, stat tracks, wheels, box boards and online-time rewards, mostly by raising a stat
 * or passing time, claiming and then reading the cash balance. A second claim, a restart or a
 * merge must not change what was paid, so the expected balances are sums of the catalogue's PAY
 * amounts. Runs that call Loop::Quit close in order; those that don't, or that call _exit, stand
 * for a kill and leave just what was already written.
 */
#include "engine/loop/Loop.h"
#include "framework/core/definitions/progress/StatProgressAsset.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/progression/arena/UserArena.h"
#include "framework/progression/gatcha/UserGatcha.h"
#include "framework/progression/gatcha/WeightedDraw.h"
#include "framework/progression/online/UserOnlineReward.h"
#include "framework/progression/tracks/UserProgress.h"
#include "platform/storage/DiskWriter.h"
#include "tests/framework/progression/ProgressionWorld.h"

namespace zelto {
namespace {

using testing::ElementsAre;

class Season : public ProgressionWorld {
protected:
    Season() { UseFinalLevel(3); }

    // Levels 1 and 2 ask for 100 and 200 Xp and the final one for 300. With 3 the final level
    // follows level 2 directly; a higher number leaves a gap in which no level is defined.
    static void UseFinalLevel(int level) {
        SetCatalogue("ArenaAsset", R"(
requireStatId: 20
premiumStatId: 21
seasonDuration: 2
levels: [{level: 1, requireValue: 100, reward: PAY(1), premiumReward: PAY(10)}, {level: 2, requireValue: 200}]
finalLevel: {requireValue: 300, reward: PAY(500), level: )" +
                                       std::to_string(level) + "}");
    }
};

TEST_F(Season, LevelsPayOnceAcrossRestartsAndMerges) {
    EarlierRun([] {
        LogIn();
        UserData::SetStat(Xp, 350);
        UserData::SetStat(Pass, 1);
        UserArena::Ins()->ClaimReward(1, false);
        Loop::Quit();
    });
    // A cloud document without a word of the season must not undo the claim, even when merged
    // twice.
    StoreDocument(Yaml("LoginDay: 1"));
    Connect();
    Connect();
    LogIn();
    const Ref<UserArena> arena = UserArena::Ins();
    // Of the 350 Xp, level 1 uses 100 and level 2 uses 200, which leaves level 3 with 50.
    EXPECT_EQ(arena->Level(), 3);
    EXPECT_EQ(arena->EXP(), 50);
    arena->ClaimReward(1, false);
    arena->ClaimReward(1, true);
    arena->ClaimFinalReward();
    // The first run brought 1 and the premium side adds 10. The free reward isn't paid again, and
    // 50 of the 300 needed doesn't earn the final one.
    EXPECT_EQ(Balance(), 11);

    // 50 + 250 is exactly the 300 asked for, which is enough, and the second claim must pay
    // nothing.
    UserData::AddStat(Xp, 250);
    arena->ClaimFinalReward();
    arena->ClaimFinalReward();
    EXPECT_EQ(Balance(), 511);
    EXPECT_EQ(arena->Require(), 300);
}

TEST_F(Season, AClaimOutlastsAKill) {
    const auto reachAndClaim = [] {
        LogIn();
        UserData::SetStat(Xp, 150);
        UserArena::Ins()->ClaimReward(1, false);
    };
    EarlierRun(reachAndClaim);
    reachAndClaim();
    // Both runs claim the same reward, so a balance of 2 would mean that the cash was kept but the
    // claim was lost.
    EXPECT_EQ(Balance(), 1);
}

TEST_F(Season, ExperienceSavedOnlyWithItsStatBeforeAKillIsCountedAtTheNextStart) {
    EarlierRun([] {
        LogIn();
        // Saved before the season learns of the 150 Xp, so on disk the stat is ahead of it. The
        // next login has to count the difference: 100 for level 1, with 50 left over.
        LocalData::Save(*UserArena::Ins());
        UserData::SetStat(Xp, 150);
        // Another grant writes the stat; the season's own write waits for the periodic save, which the kill forestalls.
        LocalData::Save(*UserData::Ins());
    });
    LogIn();
    EXPECT_EQ(UserArena::Ins()->Level(), 2);
    EXPECT_EQ(UserArena::Ins()->EXP(), 50);
    EXPECT_TRUE(UserArena::Ins()->CanClaimReward(1, false));
}

TEST_F(Season, AMissingLevelStopsTheClimbAndTheNextSeasonStartsAfresh) {
    UseFinalLevel(9);
    LogIn();
    UserData::SetStat(Pass, 1);
    UserData::SetStat(Xp, 5000);
    PassTime(Day);
    LogIn();
    // Levels 1 and 2 use 300 of the 5000 Xp, and with no entry for level 3 the climb ends there.
    // One of the season's two days has passed, so the level is kept.
    EXPECT_EQ(UserArena::Ins()->Level(), 3);

    PassTime(Day);
    LogIn();
    EXPECT_EQ(UserArena::Ins()->Season(), 2);
    // The second day ends the season, and neither the Xp nor the pass carries into the new one.
    EXPECT_EQ(UserArena::Ins()->Level(), 1);
    EXPECT_FALSE(UserArena::Ins()->PaidPremium());
    EXPECT_FALSE(UserArena::Ins()->HaveRewardCanClaim());
}

class Tracks : public ProgressionWorld {
protected:
    // The options are spliced in ahead of the progresses key, so they must end with a comma.
    static void UseTrack(const std::string& options) {
        SetCatalogue("StatProgressAsset",
                     "groups: [{id: 20, type: Active, statId: 20, premiumStatId: 21, " + options + R"(
  progresses: [{id: 1, requireValue: 100, reward: PAY(1), premiumReward: PAY(10)},
               {id: 2, requireValue: 200, reward: PAY(2)}]}])");
    }
    static std::shared_ptr<StatProgressGroup> Track() { return UserProgress::Ins()->FindGroup(Xp); }
    static void Claim(int stepId, bool premium) {
        UserProgress::Ins()->ClaimReward(Xp, Track()->Detail()->Find(stepId), premium);
    }
};

TEST_F(Tracks, AStepPaysOnceAcrossRestartsAndMerges) {
    UseTrack("");
    EarlierRun([] {
        LogIn();
        UserData::SetStat(Xp, 150);
        Claim(1, false);
        Claim(1, true);
        Connect();
        Loop::Quit();
    });
    Connect();
    LogIn();
    Claim(1, false);
    EXPECT_EQ(Balance(), 1);

    UserData::SetStat(Xp, 200);
    UserData::SetStat(Pass, 1);
    EXPECT_THAT(Track()->CanClaims(), ElementsAre(2));
    // Step 2 is reached too but has no premium reward, so step 1 stands alone.
    EXPECT_THAT(Track()->PremiumCanClaims(), ElementsAre(1));
}

TEST_F(Tracks, AClaimOutlastsAKill) {
    UseTrack("");
    const auto reachAndClaim = [] {
        LogIn();
        UserData::SetStat(Xp, 150);
        Claim(1, false);
    };
    EarlierRun(reachAndClaim);
    reachAndClaim();
    EXPECT_EQ(Balance(), 1);
}

TEST_F(Tracks, AStepIsPaidOnlyWithItsClaim) {
    UseTrack("");
    EarlierRun([] {
        LogIn();
        UserData::SetStat(Xp, 150);
        // Stat and track go to disk before the counting starts. The counted writes are then the
        // claim's own, and the next run still finds step 1 reached.
        UserData::Ins()->Save();
        UserProgress::Ins()->Save();
        platform::DiskWriter::Drain();
        // The kill strikes before the second write that the claim makes.
        platform::DiskWriter::beforeJob = [jobs = 0]() mutable {
            if (++jobs == 2) _exit(0);
        };
        Claim(1, false);
    });
    LogIn();
    // An empty list means that the claim landed, and then its cash must be there; otherwise
    // neither may be.
    EXPECT_EQ(Balance(), Track()->CanClaims().empty() ? 1 : 0);
}

TEST_F(Tracks, AnIncrementalTrackPaysOnceForEachLoop) {
    UseTrack("loopProgress: true, loopProgressType: Incremental, stepValue: 100,");
    LogIn();
    for (const int xp : {250, 260, 300}) UserData::SetStat(Xp, xp);
    for (int i = 0; i < 3; ++i) Claim(2, false);
    // Step 2 is due at 200 and again 100 later: 250 earns it once, 260 adds nothing and 300 earns
    // it again. Three claims therefore pay 2 + 2.
    EXPECT_EQ(Balance(), 4);
}

TEST_F(Tracks, ARestartingTrackCarriesTheRestOver) {
    UseTrack("loopProgress: true, stepValue: 100,");
    LogIn();
    UserData::SetStat(Xp, 230);
    // The last step takes 200 of the 230, and the rest stays in the stat itself.
    EXPECT_EQ(UserData::Stat(Xp).AsInt(), 30);
    EXPECT_THAT(Track()->CanClaims(), ElementsAre(2));
}

using Gatcha = ProgressionWorld;

// Starts with a line break, so it can be appended to other catalogue keys.
constexpr const char* Board = R"(
luckyBoxes: [{id: 1, boxes: [{id: 1}, {id: 2}, {id: 3}, {id: 4}, {id: 5}, {id: 6}, {id: 7}, {id: 8}, {id: 9}]}])";

TEST_F(Gatcha, OpenedBoxesStayOpenAndNoPrizeRepeats) {
    SetCatalogue("GatchaAsset", Board);
    // Counts from the first box and skips open ones, so a call with 9 after one with 4 opens five
    // more. OpenRandomBox returns null when no prize is left, so it is asked just for a box that
    // is still closed.
    const auto openUpTo = [](size_t count) {
        const auto board = UserGatcha::Ins()->LuckyBoxes();
        for (const auto& box : board->Boxes() | std::views::take(count)) {
            if (!box->Opened()) board->SetBoxOpened(*box, *board->OpenRandomBox());
        }
    };
    EarlierRun([&] {
        LogIn();
        openUpTo(4);
        Loop::Quit();
    });
    PassTime(Day);
    LogIn();
    const auto board = UserGatcha::Ins()->LuckyBoxes();
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->Boxes()[3]->Opened());
    openUpTo(9);
    std::set<const LuckyBoxConfig*> prizes;
    for (const auto& box : board->Boxes()) prizes.insert(box->Config());
    // Configs are compared by address, so nine in the set means that no two boxes share a prize.
    EXPECT_EQ(prizes.size(), 9u);
    EXPECT_EQ(board->OpenRandomBox(), nullptr);
}

TEST_F(Gatcha, AWheelKeepsItsPointsAndRefillsDaily) {
    SetCatalogue("GatchaAsset", "spins: [{id: 1, limitSpinAmount: 2, adsEnabled: true, spinWithAdsInterval: 60}]");
    LogIn();
    const auto spin = UserGatcha::Ins()->Spin();
    ASSERT_TRUE(spin);
    spin->SetFreeSpin(false);
    // Taking 5 from a limit of 2 must leave no spin, yet the next day starts from 2 again and not
    // from a debt.
    spin->UpdateSpinRemain(5);
    spin->UpdateSpinWithAdsRemain(1);
    EXPECT_FALSE(spin->SpinAvailable());
    EXPECT_FALSE(spin->SpinWithAdsAvailable());
    PassTime(Day);
    LogIn();
    EXPECT_EQ(UserGatcha::Ins()->Spin(), spin);
    EXPECT_EQ(spin->SpinRemain(), 2);
    EXPECT_TRUE(spin->SpinWithAdsAvailable());
}

TEST_F(Gatcha, AnEndedPeriodReplacesWhatRuns) {
    SetCatalogue("GatchaAsset", std::string("spinDuration: 1\nspins: [{id: 1}]") + Board);
    LogIn();
    EXPECT_TRUE(UserGatcha::Ins()->LuckyBoxes() && !UserGatcha::Ins()->Spin());
    PassTime(Day);
    LogIn();
    EXPECT_TRUE(UserGatcha::Ins()->Spin() && !UserGatcha::Ins()->LuckyBoxes());
}

TEST_F(Gatcha, AWheelAskedForRunsBesideTheBoardAndTheBoardsPeriodReplacesBoth) {
    SetCatalogue("GatchaAsset", std::string("spinDuration: 3\nluckyBoxDuration: 1\nspins: [{id: 1}]") + Board);
    LogIn();
    ASSERT_TRUE(UserGatcha::Ins()->LuckyBoxes());
    const auto board = UserGatcha::Ins()->LuckyBoxes();
    // A wheel screen asking for a wheel while the board runs.
    UserGatcha::Ins()->CreateOrUpdateSpinData();
    EXPECT_TRUE(UserGatcha::Ins()->Spin());
    EXPECT_EQ(UserGatcha::Ins()->LuckyBoxes(), board) << "the board and its opened boxes stay";
    const auto spin = UserGatcha::Ins()->Spin();
    UserGatcha::Ins()->CreateOrUpdateSpinData();
    EXPECT_EQ(UserGatcha::Ins()->Spin(), spin) << "a running wheel goes on";
    // The wheel was given three days, but the board's single day is up and takes the wheel with
    // it.
    PassTime(Day);
    LogIn();
    EXPECT_TRUE(UserGatcha::Ins()->LuckyBoxes());
    EXPECT_FALSE(UserGatcha::Ins()->Spin()) << "the board's new period replaces both";
}

TEST(WeightedDraw, ARollMustStayBelowThePrizesRunningSum) {
    struct Prize {
        int weight;
    };
    const Prize big{80}, first{10}, second{10};
    // The prizes line up by rising weight: first holds rolls below 10, second those below 20 and
    // big those below 100. So 19.99 is second and 20 is big, while 100 lies past the last range
    // and falls back to the first in line.
    for (const auto& [roll, prize] : {std::pair{0.0f, &first}, {19.99f, &second}, {20.0f, &big}, {100.0f, &first}}) {
        EXPECT_EQ(PrizeAtRoll<Prize>({&big, &first, &second}, roll), prize) << roll;
    }
}

using OnlineTime = ProgressionWorld;

TEST_F(OnlineTime, EachRewardNeedsItsOwnMinutesAndPaysOnce) {
    SetCatalogue("OnlineRewardAsset", R"(
onlineRewards: [{id: 2, minutes: 10, rewards: [PAY(20)]}, {id: 1, minutes: 5, rewards: [PAY(1)]}, {id: 3, minutes: 1}])");
    const auto claimAfter = [](int minutes) {
        PassTime(minutes * 60);
        UserOnlineReward::Ins()->ClaimReward();
        return Balance();
    };
    EarlierRun([&] {
        LogIn();
        // Rewards go by id, so reward 1 comes first although it is listed second. Nine minutes pay
        // it, and the 4 beyond its 5 are dropped.
        claimAfter(9);
        Connect();
        PassTime(4 * 60);
        Loop::Quit();
        Upload();
    });
    PassTime(60 * 60);
    Connect();
    LogIn();
    // The 4 minutes before the quit are kept, but the hour between the runs isn't counted. 4 + 5
    // is one short of reward 2's 10, which the next minute completes.
    EXPECT_EQ(claimAfter(5), 1);
    EXPECT_EQ(claimAfter(1), 21);
    EXPECT_EQ(claimAfter(30), 21);

    PassTime(Day);
    LogIn();
    // The new day starts at reward 1 with no minutes, so it takes the fifth to pay 1 again.
    EXPECT_EQ(claimAfter(4), 21);
    EXPECT_EQ(claimAfter(1), 22);
}

} // namespace
} // namespace zelto
