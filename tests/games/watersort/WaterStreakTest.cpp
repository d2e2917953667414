#include "engine/text/Label.h"
#include "games/watersort/waterstreak/WaterStreakPopups.h"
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

TEST(WaterStreak, ALostStreaksPanelKeepsTheCountAfterTheAdOrLetsItGo) {
    struct Case {
        const char* answer;
        bool keep;
        int streakAfter;
        int backupAfter;
    };
    for (const Case& c : {Case{"keep", true, 7, 7}, Case{"let go", false, 0, 0}}) {
        SetStreak(7);
        ResetStreak();
        const Ref<WaterStreakPopup> popup = WaterStreakPopup::Show({.isWin = false, .showPopup = true, .streak = 7});
        ASSERT_TRUE(popup) << c.answer;
        const Ref<Node> panel = popup->GetNode().FindDescendant("KeepPanel");
        ASSERT_TRUE(panel) << c.answer;
        EXPECT_FALSE(panel->IsActive()) << c.answer;
        EXPECT_FALSE(popup->GetNode().FindDescendant("Close")->IsActive()) << "a lost streak must be answered";
        RunSeconds(1.5f);
        ASSERT_TRUE(panel->IsActive()) << c.answer;
        const Ref<Label> count = panel->FindDescendant("Streak")->Get<Label>();
        EXPECT_EQ(count->Text(), "Current Streak: <b><size=80>7</size></b>") << "the count stands out";
        EXPECT_EQ(count->PlainText(), "Current Streak: 7");
        c.keep ? popup->OnKeepPopupLose() : popup->OnSkipPopupLose();
        // A second answer, a double tap, changes nothing.
        c.keep ? popup->OnSkipPopupLose() : popup->OnKeepPopupLose();
        EXPECT_FALSE(panel->IsActive()) << c.answer;
        EXPECT_EQ(Streak(), c.streakAfter) << c.answer;
        EXPECT_EQ(StreakClone(), c.backupAfter) << c.answer;
        RunSeconds(3);
        EXPECT_FALSE(WaterStreakPopup::Ins()) << c.answer << ": the popup hides by itself";
    }
    ResetAll();
}

TEST(WaterStreak, ADoubledClaimCountsTheAmountUpBeforeItPays) {
    SetStreak(2);
    const Ref<WaterStreakPopup> popup = WaterStreakPopup::Show({.isWin = true, .showPopup = false, .streak = 2});
    ASSERT_TRUE(popup);
    RunSeconds(3);
    popup->OnItemClick(0);
    const Ref<Label> reward = popup->GetNode().FindDescendant("RewardPanel")->FindChild("Reward")->Get<Label>();
    const std::string single = reward->Text();
    ASSERT_EQ(single, "50 coins");
    const Ref<Node> cover = popup->GetNode().FindDescendant("Case");
    ASSERT_TRUE(cover);
    EXPECT_FALSE(cover->IsActive());
    popup->OnClaimX2();
    popup->OnClaim();
    RunSeconds(0.4f);
    EXPECT_NE(reward->Text(), single) << "counting up";
    EXPECT_EQ(Streak(), 2) << "not paid while it counts";
    EXPECT_FALSE(cover->IsActive());
    RunSeconds(0.5f);
    EXPECT_EQ(reward->Text(), "100 coins");
    EXPECT_EQ(Streak(), 0) << "paid 0.8 s after the tap, doubled, and the count reset";
    EXPECT_TRUE(cover->IsActive()) << "the payout is covered";
    EXPECT_EQ(StreakClone(), 2);
    RunSeconds(5);
    EXPECT_FALSE(WaterStreakPopup::Ins());
    ResetAll();
}

} // namespace
} // namespace CoreKavo
