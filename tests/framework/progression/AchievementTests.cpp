/*
 * Checks that an achievement's reward is paid once, even when the game ends without a regular save
 * right after the claim.
 */
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/progression/achievements/UserAchievement.h"
#include "tests/framework/progression/ProgressionWorld.h"

namespace zelto {

using Achievements = ProgressionWorld;

// SetCatalogue expands PAY(n) to n cash. Amounts of 1, 10 and 100 let the balance tell who paid:
// 11 means the first two once each, and the third, which needs Xp 4, not at all.
TEST_F(Achievements, EachPaysOnceAcrossAKill) {
    SetCatalogue("AchievementAsset", R"(
groups: [{id: 1}]
datas:
  - {id: 1, groupId: 1, require: {statId: 20, value: 3}, reward: PAY(1)}
  - {id: 2, groupId: 1, require: {statId: 20, value: 3}, reward: PAY(10), removeOnClaimed: false}
  - {id: 3, groupId: 1, require: {statId: 20, value: 4}, reward: PAY(100)})");
    const auto claimAll = [] {
        for (const int id : {1, 2, 3}) UserAchievement::Ins()->Claim(UserAchievement::Ins()->Find(id));
    };
    EarlierRun([&] {
        UserData::SetStat(static_cast<int>(Xp), 3);
        EXPECT_TRUE(UserAchievement::Ins()->HaveAchievementReward(1));
        claimAll();
    });
    // Xp is set again so that the requirement is surely met, and a missing reward can only mean an
    // earlier claim.
    UserData::SetStat(static_cast<int>(Xp), 3);
    EXPECT_FALSE(UserAchievement::Ins()->HaveAchievementReward(1));
    EXPECT_FALSE(UserAchievement::Ins()->Contains(1));
    claimAll();
    EXPECT_EQ(Balance(), 11);
}

} // namespace zelto
