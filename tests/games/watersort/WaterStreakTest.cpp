#include "games/watersort/waterstreak/WaterStreakSystem.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

using namespace WaterStreakSystem;

WaterStreakConfig& Shipped() {
    return *WaterStreakConfig::Ins();
}

TEST(WaterStreak, TheShippedMilestonesRiseAndTheLastCapsTheCount) {
    const auto& milestones = Shipped().Configs();
    ASSERT_FALSE(milestones.empty());
    for (size_t i = 1; i < milestones.size(); ++i)
        EXPECT_LT(milestones[i - 1].waterRequired, milestones[i].waterRequired);
    EXPECT_TRUE(Shipped().Release);
    const int max = Shipped().GetMaxWater();
    SetStreak(max);
    AddStreak(1);
    EXPECT_EQ(Streak(), max);
    EXPECT_EQ(StreakClone(), max);
    AddStreak(-3 * max);
    EXPECT_EQ(Streak(), 0);
}

TEST(WaterStreak, ALossKeepsTheBackupAndAKeepRestoresIt) {
    SetStreak(7);
    ResetStreak();
    EXPECT_EQ(Streak(), 0);
    EXPECT_EQ(StreakClone(), 7);
    KeepStreak();
    EXPECT_EQ(Streak(), 7);
    ResetStreak();
    AddStreak(1);
    EXPECT_EQ(Streak(), 1);
    EXPECT_EQ(StreakClone(), 1);
    ResetAll();
    EXPECT_EQ(Streak(), 0);
    EXPECT_EQ(StreakClone(), 0);
}

TEST(WaterStreak, MilestonesReachedClaimedAndPaid) {
    WaterStreakConfig& config = Shipped();
    // Milestones at 2 (paid), 3 (a mark), 5 (paid) open the shipped list.
    const std::vector<std::pair<int, int>> reach = {{0, -1}, {1, -1}, {2, 0},
                                                    {4, 1},  {6, 2},  {999, config.Count() - 1}};
    for (const auto& [water, index] : reach) EXPECT_EQ(config.FindHighestReachableIndex(water), index) << water;
    EXPECT_TRUE(HaveReward(2));
    EXPECT_FALSE(HaveReward(3));
    EXPECT_FALSE(HaveReward(4));

    SetStreak(6);
    EXPECT_TRUE(CanClaim(0));
    EXPECT_TRUE(CanClaim(2));
    EXPECT_FALSE(CanClaim(3));
    EXPECT_FALSE(CanClaim(-1));
    EXPECT_FALSE(CanClaim(config.Count()));
    Claim(3, 1);
    EXPECT_EQ(Streak(), 6);
    Claim(2, 2);
    EXPECT_EQ(Streak(), 0);
    EXPECT_EQ(StreakClone(), 6);
}

TEST(WaterStreak, NothingMovesUntilTheFeatureIsReleased) {
    SetStreak(4);
    Shipped().Release = false;
    AddStreak(1);
    ResetStreak();
    ResetAll();
    KeepStreak();
    EXPECT_EQ(Streak(), 4);
    EXPECT_FALSE(HaveReward(5));
    Shipped().Release = true;
}

} // namespace
} // namespace CoreKavo
