/*
 * Checks the streak's rules first through free functions, then through the popup with its tube,
 * keep panel and reward panel. A count and its backup are the state that the calls share: a gain
 * writes both, a loss or a claim clears the count alone, and a keep copies the backup back. The
 * popup tests let time pass with RunSeconds and check what is visible at chosen moments. Count,
 * backup and the Release switch outlive a test, so a test that needs a count sets it first, and
 * one that turns Release off turns it on again.
 */
#include "app/shell/player/UserProperty.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/ui/collecting/AnimExploseConfig.h"
#include "games/watersort/waterstreak/WaterStreakPopups.h"
#include "games/watersort/waterstreak/WaterStreakSystem.h"
#include "platform/storage/DiskWriter.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

using namespace WaterStreakSystem;

// Hands out the live configuration, not a copy, so a Release set through it holds for whatever
// runs next until it is set back.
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
    // Starting on the cap, a gain of 1 must leave both numbers at max; taking away three times max
    // then stops at 0 instead of going negative.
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
    // The second loss leaves 7 in the backup, but the next gain overwrites it with the new count,
    // so the old streak can no longer be restored.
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
    // The index counts milestones from 0, and -1 means that none is reached. Water of 4 gives 1,
    // since 3 <= 4 < 5, and 999 gives the last index because no milestone lies above it.
    for (const auto& [water, index] : reach) EXPECT_EQ(config.FindHighestReachableIndex(water), index) << water;
    // HaveReward takes an amount of water, not an index, and wants an exact paid milestone: 3 has
    // no prize and 4 is no milestone at all.
    EXPECT_TRUE(HaveReward(2));
    EXPECT_FALSE(HaveReward(3));
    EXPECT_FALSE(HaveReward(4));

    SetStreak(6);
    // CanClaim takes an index. With 6 in the tube the milestones at 2 and 5 qualify, index 3 lies
    // above 6, and an index outside the list is refused.
    EXPECT_TRUE(CanClaim(0));
    EXPECT_TRUE(CanClaim(2));
    EXPECT_FALSE(CanClaim(3));
    EXPECT_FALSE(CanClaim(-1));
    EXPECT_FALSE(CanClaim(config.Count()));
    // A claim on an unreached milestone changes nothing; a good one empties the count and leaves 6
    // in the backup.
    Claim(3, 1);
    EXPECT_EQ(Streak(), 6);
    Claim(2, 2);
    EXPECT_EQ(Streak(), 0);
    EXPECT_EQ(StreakClone(), 6);
}

TEST(WaterStreak, AClaimPaysOnceAcrossAKill) {
    // The first milestone pays 50 coins; the run is killed once the claim's writes are out.
    EarlierRun([] {
        // Coins 0 and water 2 are saved and drained first, so the disk holds a known state before
        // the claim, and anything different afterwards comes from the claim's own writes.
        zelto::UserCurrency::Get(1002)->SetValue(0);
        zelto::UserCurrency::Ins()->Save();
        SetStreak(2);
        zelto::UserData::Ins()->Save();
        platform::DiskWriter::Drain();
        Claim(0, 1);
    });
    // Reads the stored records, not the live objects of this run. A missing field gives -1, which
    // fits neither accepted pair.
    const double coins = zelto::LocalData::Stored<zelto::UserCurrency>()["idMaps"]["1002"]["safeValue"].AsDouble(-1);
    const Value stats = zelto::LocalData::Stored<zelto::UserData>()["stats"];
    const int water = stats[std::to_string(UserProperty::WaterStreak.id)]["value"]["m_IntValue"].AsInt(-1);
    // Coins and count must change on disk together: 50 with 0, or 0 with 2 as before. 50 with 2
    // would pay again after a restart, and 0 with 0 would lose the prize.
    EXPECT_TRUE((coins == 50 && water == 0) || (coins == 0 && water == 2))
        << coins << " coins with the tube at " << water << ": a paid milestone would pay again";
}

TEST(WaterStreak, NothingMovesUntilTheFeatureIsReleased) {
    SetStreak(4);
    // With the switch off, the four calls below leave the count alone, and even the paid milestone
    // at 5 reports no reward.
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
        // The loss comes before the popup, so the count is 0 and 7 survives in the backup, which
        // is what keeping restores and letting go wipes.
        ResetStreak();
        const Ref<WaterStreakPopup> popup = WaterStreakPopup::Show({.isWin = false, .showPopup = true, .streak = 7});
        ASSERT_TRUE(popup) << c.answer;
        const Ref<Node> panel = popup->GetNode().FindDescendant("KeepPanel");
        ASSERT_TRUE(panel) << c.answer;
        const Ref<WaterStreakKeepPopup> keep = panel->Get<WaterStreakKeepPopup>();
        ASSERT_TRUE(keep);
        EXPECT_FALSE(panel->IsActive()) << c.answer;
        EXPECT_FALSE(popup->GetNode().FindDescendant("Close")->IsActive()) << "a lost streak must be answered";
        RunSeconds(1.5f);
        ASSERT_TRUE(panel->IsActive()) << c.answer;
        const Ref<Label> count = panel->FindDescendant("Streak")->Get<Label>();
        EXPECT_EQ(count->Text(), "Current Streak: <b><size=80>7</size></b>") << "the count stands out";
        EXPECT_EQ(count->PlainText(), "Current Streak: 7");
        // No time passes between the two answers, so the first must settle the question at once
        // for the second to be ignored.
        c.keep ? keep->OnKeep() : keep->OnSkip();
        // A second answer, a double tap, changes nothing.
        c.keep ? keep->OnSkip() : keep->OnKeep();
        EXPECT_FALSE(panel->IsActive()) << c.answer;
        EXPECT_EQ(Streak(), c.streakAfter) << c.answer;
        EXPECT_EQ(StreakClone(), c.backupAfter) << c.answer;
        RunSeconds(3);
        EXPECT_FALSE(WaterStreakPopup::Ins()) << c.answer << ": the popup hides by itself";
    }
    ResetAll();
}

// The amount on the reward panel's row.
std::string PanelAmount(const WaterStreakPopup& popup) {
    return popup.GetNode().FindDescendant("RewardPanel")->FindDescendant("Amount")->Get<Label>()->Text();
}

TEST(WaterStreak, ADoubledClaimCountsTheAmountUpBeforeItPays) {
    SetStreak(2);
    // With showPopup off the prize isn't offered by itself; the tap on the first item below opens
    // the panel.
    const Ref<WaterStreakPopup> popup = WaterStreakPopup::Show({.isWin = true, .showPopup = false, .streak = 2});
    ASSERT_TRUE(popup);
    RunSeconds(3);
    const Ref<UIWaterStreak> tube = popup->WaterStreak();
    ASSERT_EQ(tube->Items().size(), Shipped().Configs().size());
    tube->Items()[0]->OnButtonClicked();
    const Ref<WaterStreakRewardPopup> panel =
        popup->GetNode().FindDescendant("RewardPanel")->Get<WaterStreakRewardPopup>();
    ASSERT_TRUE(panel->GetNode().IsActive());
    ASSERT_EQ(PanelAmount(*popup), "50");
    const Ref<Node> cover = popup->GetNode().FindDescendant("Case");
    ASSERT_TRUE(cover);
    EXPECT_FALSE(cover->IsActive());
    panel->Claim(2);
    // This call arrives while the first is still counting, and must neither undo the doubling nor
    // pay a second time.
    panel->Claim(1);
    // 0.4 s falls inside the count from 50 to 100; the further 0.5 s makes 0.9, just past the
    // payment at 0.8.
    RunSeconds(0.4f);
    EXPECT_NE(PanelAmount(*popup), "50") << "counting up";
    EXPECT_EQ(Streak(), 2) << "not paid while it counts";
    EXPECT_FALSE(cover->IsActive());
    RunSeconds(0.5f);
    EXPECT_EQ(PanelAmount(*popup), "100");
    EXPECT_EQ(Streak(), 0) << "paid 0.8 s after the tap, doubled, and the count reset";
    EXPECT_TRUE(cover->IsActive()) << "the payout is covered";
    EXPECT_EQ(StreakClone(), 2);
    // This makes 3.2 s since the tap with the popup still standing; the last 0.8 s takes it to
    // 4.0, when it must be gone.
    RunSeconds(2.3f);
    EXPECT_TRUE(WaterStreakPopup::Ins()) << "the water drains for 2 s";
    EXPECT_FALSE(popup->GetNode().FindDescendant("Close")->IsActive());
    RunSeconds(0.8f);
    EXPECT_FALSE(WaterStreakPopup::Ins()) << "hidden 2.2 s after the drain starts";
    ResetAll();
}

TEST(WaterStreak, AfterAWinTheTubeScrollsRisesAndOffersTheMilestoneOrHidesByItself) {
    struct Case {
        int streak;
        bool offered;
    };
    // 2 reaches the first paid milestone; 4 stands between the mark at 3 and the next prize at 5.
    for (const Case& c : {Case{2, true}, Case{4, false}}) {
        SetStreak(c.streak);
        bool hidden = false;
        const Ref<WaterStreakPopup> popup =
            WaterStreakPopup::Show({.isWin = true, .showPopup = true, .streak = c.streak});
        popup->onHide = {popup.Get(), [&hidden] { hidden = true; }};
        const Ref<Node> panel = popup->GetNode().FindDescendant("RewardPanel");
        EXPECT_FALSE(popup->GetNode().FindDescendant("Close")->IsActive()) << c.streak;
        EXPECT_TRUE(popup->GetNode().FindDescendant("LockScroll")->IsActive()) << c.streak;
        // The show, the 1.5 s scroll, the 0.5 s rise and the 0.5 s wait.
        RunSeconds(2.4f);
        EXPECT_FALSE(panel->IsActive()) << c.streak;
        EXPECT_FALSE(hidden) << c.streak;
        RunSeconds(1.2f);
        // By 3.6 s the run has gone one of two ways: at 2 the popup waits for an answer with the
        // panel open, at 4 there is nothing to offer and it has hidden.
        EXPECT_EQ(hidden, !c.offered) << c.streak;
        if (c.offered) {
            EXPECT_TRUE(panel->IsActive());
            EXPECT_TRUE(panel->FindDescendant("btnSkip")->IsActive()) << "only the last milestone must be claimed";
            // Later, on the milestone just reached after a win: the popup goes at once and the next level comes.
            panel->Get<WaterStreakRewardPopup>()->OnSkip();
            RunSeconds(0.6f);
            EXPECT_TRUE(hidden);
            EXPECT_EQ(Streak(), 2) << "a skip pays nothing and keeps the count";
        }
        RunSeconds(1);
        EXPECT_FALSE(WaterStreakPopup::Ins());
    }
    ResetAll();
}

TEST(WaterStreak, MilestonesLightWhenReachedAndOnlyPaidOnesTakeATap) {
    SetStreak(4);
    const Ref<WaterStreakPopup> popup = WaterStreakPopup::Show({.isWin = true, .showPopup = false, .streak = 4});
    RunSeconds(3);
    const auto& items = popup->WaterStreak()->Items();
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(popup->WaterStreak()->StreakIndex(), 1);
    struct Row {
        int index;
        bool tappable;
        bool reward;
    };
    // 2 pays and is reached, 3 is a mark that is reached, 5 pays and is not.
    for (const Row& row : {Row{0, true, true}, Row{1, false, false}, Row{2, false, true}}) {
        Node& node = items[row.index]->GetNode();
        // A tap needs both conditions: index 1 is reached but has no prize, index 2 has a prize
        // but isn't reached.
        EXPECT_EQ(node.Get<Button>()->Interactable(), row.tappable) << row.index;
        EXPECT_EQ(node.FindDescendant("Reward")->IsActive(), row.reward) << row.index;
        EXPECT_EQ(node.FindDescendant("NoReward")->IsActive(), !row.reward) << row.index;
    }
    // Items 0 and 2 are both paid, so being reached is what sets their faces apart.
    EXPECT_NE(items[0]->GetNode().FindDescendant("Face")->Get<Image>()->GetSprite(),
              items[2]->GetNode().FindDescendant("Face")->Get<Image>()->GetSprite())
        << "a reached milestone looks lit";
    EXPECT_TRUE(popup->GetNode().FindDescendant("Close")->IsActive());
    EXPECT_FALSE(popup->GetNode().FindDescendant("LockScroll")->IsActive()) << "the view scrolls freely";
    popup->OnCloseClick();
    RunSeconds(1);
    ResetAll();
}

TEST(WaterStreak, TheHomeButtonOpensTheTubeOnceReleasedAndQuietsTheBurstsMeanwhile) {
    SetStreak(3);
    Shipped().Release = false;
    const Ref<Node> root = Build(R"(
children:
  - {name: Open, Button: {}, CoreKavo.UIWaterStreakButton: {}}
  - {name: Burst, zelto.AnimExploseConfig: {target: "@"}}
)");
    const Ref<Node> open = root->FindChild("Open");
    EXPECT_FALSE(open->IsActiveSelf()) << "hidden until released";
    // Calls the handler directly, past the hidden button, so the handler itself must check the
    // switch.
    open->Get<UIWaterStreakButton>()->OnButtonClicked();
    EXPECT_FALSE(WaterStreakPopup::Ins()) << "a tap does nothing";

    Shipped().Release = true;
    open->SetActive(true);
    EXPECT_TRUE(open->IsActiveSelf());
    const Ref<zelto::AnimExploseConfig> burst = root->FindChild("Burst")->Get<zelto::AnimExploseConfig>();
    open->Get<UIWaterStreakButton>()->OnButtonClicked();
    const Ref<WaterStreakPopup> popup = WaterStreakPopup::Ins();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->Runtime().isWin);
    EXPECT_FALSE(popup->Runtime().showPopup);
    EXPECT_EQ(popup->Runtime().streak, 3);
    EXPECT_FALSE(burst->IsEnabled());
    RunSeconds(3);
    popup->OnCloseClick();
    RunSeconds(1);
    EXPECT_FALSE(WaterStreakPopup::Ins());
    EXPECT_TRUE(burst->IsEnabled()) << "back on once the tube hides";
    root->Destroy();
    ResetAll();
}

} // namespace
} // namespace CoreKavo
