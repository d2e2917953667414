// The fortune path of both modes and the pair's daily puzzle: the track's bar stretches the path's steps over its
// nodes and marks those reached; a chest pays its first reward once a day, in one save with the path's next stretch;
// the daily restart runs once per passed deadline; the pair calendar's chests and won days pay cash once.
#include "app/shell/player/Currencies.h"
#include "engine/core/time/Calendar.h"
#include "engine/loop/Loop.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/dailypuzzle/CalendarWidgets.h"
#include "games/tilematch/dailypuzzle/DailyPuzzleDefine.h"
#include "games/tilematch/dailypuzzle/DailyPuzzlePopup.h"
#include "games/tilematch/fortune/FortuneChestPopup.h"
#include "games/tilematch/fortune/FortunePath.h"
#include "games/tilematch/popups/LevelPlayPopup.h"
#include "games/tilematch/rewards/ShowReward.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "tests/support/Harness.h"

namespace {

using Match3::Feature::FortunePath::UIFortunePathProgressBar;
using Match3::Feature::FortunePath::UIFortuneReward;

constexpr const char* kTrack = R"(
Image: {sprite: kit/track}
Match3.Feature.FortunePath.UIFortunePathProgressBar:
  image: "@Fill"
  inverse: true
  percent: 0
  noteRewards: ["@N1", "@N2", "@N3"]
  notePercents: [0.2, 0.5, 1.0]
children:
  - {name: Fill, Image: {sprite: kit/fill-green}}
  - name: N1
    Match3.Feature.FortunePath.UIFortuneReward: {reachNote: "@R1", indexText: "@T1"}
    children: [{name: R1, active: false}, {name: T1, use: kit/text}]
  - name: N2
    Match3.Feature.FortunePath.UIFortuneReward: {reachNote: "@R2", indexText: "@T2"}
    children: [{name: R2, active: false}, {name: T2, use: kit/text}]
  - name: N3
    Match3.Feature.FortunePath.UIFortuneReward: {reachNote: "@R3", indexText: "@T3"}
    children: [{name: R3, active: false}, {name: T3, use: kit/text}]
)";

TEST(TileMatchFortuneTrack, TheBarStretchesThePathOverItsNodesAndMarksThoseReached) {
    const Ref<Node> root = Build(kTrack);
    RunFrames(1);
    const Ref<UIFortunePathProgressBar> bar = root->Get<UIFortunePathProgressBar>();
    const Ref<Image> fill = root->FindChild("Fill")->Get<Image>();
    const auto reached = [&](const char* mark) { return root->FindChild(mark)->IsActiveSelf(); };
    const auto colour = [&](const char* text) { return root->FindChild(text)->Get<Label>()->GetColor(); };
    const Ref<UIFortuneReward> first = root->FindChild("N1")->Get<UIFortuneReward>();

    // Half the path is the second segment: 0.2 + (0.5 - 1/3) x 3 x 0.3 = 0.35, shown inverted at once.
    bar->SetPercent(0.5f);
    EXPECT_NEAR(bar->Percent(), 0.35f, 1e-6f);
    EXPECT_NEAR(fill->FillAmount(), 0.65f, 1e-6f);
    EXPECT_TRUE(reached("N1/R1"));
    EXPECT_FALSE(reached("N2/R2"));
    EXPECT_EQ(colour("N1/T1"), first->reachTextColor);
    EXPECT_EQ(colour("N2/T2"), first->notReachTextColor);

    // A node reached again keeps its look: its mark is not popped in once more.
    root->FindChild("N1/T1")->Get<Label>()->SetColor({0, 0, 1, 1});
    bar->SetPercent(0.6f);
    EXPECT_EQ(colour("N1/T1"), (Color{0, 0, 1, 1}));

    // Below the start: nothing is reached.
    bar->SetPercent(-0.5f);
    EXPECT_FLOAT_EQ(bar->Percent(), 0);
    EXPECT_FALSE(reached("N1/R1"));

    // The animated form fills without inversion and marks the nodes when it ends.
    bar->SetPercent(1.0f / 3, 0.3f, 0, {});
    RunSeconds(0.5f);
    EXPECT_NEAR(fill->FillAmount(), 0.2f, 1e-6f);
    EXPECT_TRUE(reached("N1/R1"));
    EXPECT_FALSE(reached("N3/R3"));
}

// A node of the open reveal.
Ref<Node> Reveal(const std::string& path) {
    return Ziriz2::ShowRewardPopup::Ins()->GetNode().FindDescendant(path);
}

const tilematch::fortune::PathMode& Pair() {
    return Ziriz2::Feature::FortunePath::PathModeOf();
}

const tilematch::fortune::PathMode& Triple() {
    return Match3::Feature::FortunePath::PathModeOf();
}

// The triple chest opens between two levels: killed right after it, its coins and its booster are in their stocks
// already, with the mark of its first reward, for the next level to play with.
TEST(TileMatchFortunePath, ATripleChestPaysEveryRewardIntoItsStockAtOnce) {
    Calendar::SetUtcNow({2026, 12, 29, 12});
    EarlierRun([] {
        Coin::SetValue(0);
        Hint::SetValue(0);
        tilematch::fortune::CheckFortuneReward(Triple(), 0.7f);
    });
    const auto& chests = Match3::Match3GameConfig::Ins()->fortuneConfigs;
    ASSERT_FALSE(chests.empty());
    ASSERT_EQ(chests[0].firstRewards.size(), 2u);
    EXPECT_EQ(Coin::Value(), chests[0].firstRewards[0].amount);
    EXPECT_EQ(Hint::Value(), chests[0].firstRewards[1].amount);
    EXPECT_EQ(Match3::Match3SaveData::Ins()->fortuneRewarded, std::vector<int>{chests[0].id});
}

// A level left running as the app closed counts as lost for the path: its climb starts again, once.
TEST(TileMatchFortunePath, ALevelLeftRunningAtTheLastCloseStartsTheClimbAgain) {
    const Ref<Ziriz2::MatchSaveData> save = Ziriz2::MatchSaveData::Ins();
    save->maxFortuneStreak = 9;
    EXPECT_FALSE(save->CheckCompleteGameWhenExit());
    EXPECT_EQ(save->maxFortuneStreak, 9);
    save->EnterGame();
    EXPECT_TRUE(save->CheckCompleteGameWhenExit());
    EXPECT_EQ(save->maxFortuneStreak, 3);
    EXPECT_FALSE(save->inGameOnExit);
    EXPECT_FALSE(save->CheckCompleteGameWhenExit());
}

TEST(TileMatchFortunePath, APairChestPaysItsFirstRewardOnceADayWithThePathInOneSave) {
    Calendar::SetUtcNow({2026, 12, 29, 12});
    // Killed right after the chest: the cash, the booster and the path's records are all kept, once.
    EarlierRun([] { tilematch::fortune::CheckFortuneReward(Pair(), 0.7f); });
    const Ref<Ziriz2::MatchSaveData> save = Ziriz2::MatchSaveData::Ins();
    const auto& chests = Ziriz2::MatchGameConfig::Ins()->fortuneConfigs;
    ASSERT_GE(chests.size(), 2u);
    EXPECT_EQ(Cash::Value(), chests[0].firstRewards[0].amount);
    EXPECT_EQ(Hint::Value(), chests[0].firstRewards[1].amount);
    EXPECT_EQ(save->preFortuneStreak, std::vector<int>{0});
    EXPECT_EQ(save->fortuneRewarded, std::vector<int>{0});
    EXPECT_EQ(save->preFortuneFirstReward, std::vector<int>{0});
    EXPECT_EQ(save->maxFortuneStreak, 6);

    // A lost run starts the climb and the cycle again but keeps the day's first rewards: chest 0 now pays its normal
    // reward, and the run's own record of first rewards is gone.
    Ziriz2::Feature::FortunePath::FortunePathManager::ResetWhenLose();
    EXPECT_EQ(save->maxFortuneStreak, 3);
    EXPECT_TRUE(save->preFortuneFirstReward.empty());
    const double before = Cash::Value();
    tilematch::fortune::CheckFortuneReward(Pair(), 0.2f);
    EXPECT_EQ(Cash::Value() - before, chests[0].rewards[0].amount);
    EXPECT_EQ(save->fortuneRewarded, std::vector<int>{0});

    // The reveal shows the cash already paid; its tap closes it and pays nothing more.
    RunSeconds(0.5f);
    ASSERT_TRUE(Ziriz2::ShowRewardPopup::Ins());
    EXPECT_EQ(Reveal("Reward/Amount")->Get<Label>()->Text(), "x" + std::to_string(chests[0].rewards[0].amount));
    const double paid = Cash::Value();
    RunSeconds(3);
    Reveal("TapArea")->Get<Button>()->Click();
    RunSeconds(1);
    EXPECT_FALSE(Ziriz2::ShowRewardPopup::Ins());
    EXPECT_EQ(Cash::Value(), paid);
}

TEST(TileMatchFortunePath, TheDailyRestartRunsOncePerPassedDeadline) {
    Calendar::SetUtcNow({2026, 12, 29, 12});
    const Ref<Match3::Match3SaveData> save = Match3::Match3SaveData::Ins();
    save->curFortuneStreak = 2;
    save->maxFortuneStreak = 6;
    save->fortuneRewarded = {1};
    Match3::Feature::FortunePath::FortunePathPopup::Show();
    Match3::Feature::FortunePath::FortunePathPopup::Show();
    RunSeconds(1);
    EXPECT_EQ(Popups::VisibleCount(), 1);
    EXPECT_EQ(save->curFortuneStreak, 0);
    EXPECT_EQ(save->maxFortuneStreak, 3);
    EXPECT_TRUE(save->fortuneRewarded.empty());
    EXPECT_GT(save->fortunePathTime.DiffSeconds(), 0);

    // Until the next midnight the path keeps its climb, however often the countdown shows.
    save->curFortuneStreak = 2;
    Match3::Feature::FortunePath::FortunePathPopup::Dismiss();
    RunSeconds(1);
    Match3::Feature::FortunePath::FortunePathPopup::Show();
    RunSeconds(1);
    EXPECT_EQ(save->curFortuneStreak, 2);
    Calendar::SetUtcNow({2026, 12, 30, 12});
    Match3::Feature::FortunePath::FortunePathPopup::Dismiss();
    RunSeconds(1);
    Match3::Feature::FortunePath::FortunePathPopup::Show();
    RunSeconds(1);
    EXPECT_EQ(save->curFortuneStreak, 0);
}

TEST(TileMatchFortunePath, ThePairRecordStartsItsPathsDayWhenItIsMadeOrRead) {
    Calendar::SetUtcNow({2026, 12, 29, 12});
    EarlierRun([] {
        const Ref<Ziriz2::MatchSaveData> save = Ziriz2::MatchSaveData::Ins();
        EXPECT_GT(save->fortunePathTime.DiffSeconds(), 0);
        save->curFortuneStreak = 2;
        save->fortuneRewarded = {0};
        save->Save();
        Loop::Quit();
    });
    // Read again the next day: the path starts afresh and forgets the day's first rewards.
    Calendar::SetUtcNow({2026, 12, 30, 12});
    const Ref<Ziriz2::MatchSaveData> save = Ziriz2::MatchSaveData::Ins();
    EXPECT_EQ(save->curFortuneStreak, 0);
    EXPECT_TRUE(save->fortuneRewarded.empty());
    EXPECT_GT(save->fortunePathTime.DiffSeconds(), 0);
}

TEST(TileMatchPairDailyPuzzle, EachMilestoneChestPaysCashOnceAndAWinTicksItsDay) {
    Calendar::SetUtcNow({2026, 12, 29, 12});
    const Ziriz2::MatchGameConfig& config = *Ziriz2::MatchGameConfig::Ins();
    Ziriz2::Feature::DailyPuzzle::DailyPuzzleDefine::day = {2026, 12, 4};
    // A kill right after the win keeps the day and its cash, once.
    EarlierRun([] { Ziriz2::Feature::DailyPuzzle::RecordWin(); });
    const Ref<Ziriz2::MatchSaveData> save = Ziriz2::MatchSaveData::Ins();
    EXPECT_TRUE(save->DPIsCompletedDay({2026, 12, 1}, 4));
    EXPECT_EQ(Cash::Value(), config.dailyPuzzleWinCoins);

    for (const int day : {2, 9}) save->DPCompleteDay({2026, 12, day}, day);
    const Ref<Ziriz2::Feature::DailyPuzzle::DailyPuzzlePopup> calendar =
        Ziriz2::Feature::DailyPuzzle::DailyPuzzlePopup::Show();
    RunSeconds(1);
    calendar->ClaimReward(3);
    calendar->ClaimReward(3);
    calendar->ClaimReward(7);
    EXPECT_EQ(Cash::Value(), config.dailyPuzzleWinCoins + config.dailyPuzzleWins3Coins);
    EXPECT_TRUE(save->DPIsReceiveReward({2026, 12, 1}, 3));
    EXPECT_FALSE(save->DPIsReceiveReward({2026, 12, 1}, 7));
    // The triple record is not touched by the pair calendar.
    EXPECT_FALSE(Match3::Match3SaveData::Ins()->DPIsReceiveReward({2026, 12, 1}, 3));
    // The claimed chest keeps its closed picture, no longer tappable, under the open mark; the bar's gold slides to
    // its first milestone.
    RunSeconds(0.2f);
    const auto slot = [&](const char* name) {
        return calendar->GetNode().FindDescendant(name)->Get<Match3::Feature::DailyPuzzle::UIDailyPuzzleRewardSlot>();
    };
    EXPECT_TRUE(slot("Chest3")->closeChest->IsActiveSelf());
    EXPECT_FALSE(slot("Chest3")->closeChest->Get<Button>()->Interactable());
    EXPECT_TRUE(slot("Chest3")->openChest->IsActiveSelf());
    EXPECT_NEAR(calendar->GetNode().FindDescendant("MilestoneFill")->AnchoredPosition().x, -601.6f, 0.01f);

    // The reveal shows the chest's cash, pays nothing on its tap, and closes the calendar with it.
    RunSeconds(0.5f);
    ASSERT_TRUE(Ziriz2::ShowRewardPopup::Ins());
    EXPECT_EQ(Reveal("Reward/Amount")->Get<Label>()->Text(), "x" + std::to_string(config.dailyPuzzleWins3Coins));
    const double paid = Cash::Value();
    RunSeconds(3);
    Reveal("TapArea")->Get<Button>()->Click();
    RunSeconds(1);
    EXPECT_FALSE(Ziriz2::ShowRewardPopup::Ins());
    EXPECT_EQ(Popups::VisibleCount(), 0);
    EXPECT_EQ(Cash::Value(), paid);
}

TEST(TileMatchPairDailyPuzzle, EachMilestoneChestHasItsReveal) {
    using Ziriz2::ShowRewardTrigger;
    using Ziriz2::Feature::DailyPuzzle::MilestoneReveal;
    EXPECT_EQ(MilestoneReveal(3), ShowRewardTrigger::dailyPuzzle1);
    EXPECT_EQ(MilestoneReveal(7), ShowRewardTrigger::dailyPuzzle2);
    EXPECT_EQ(MilestoneReveal(25), ShowRewardTrigger::dailyPuzzle3);
    EXPECT_EQ(MilestoneReveal(10), ShowRewardTrigger::dailyPuzzle1);
}

} // namespace

namespace Match3::Feature::DailyPuzzle {
namespace {

Ref<Node> Find(const Ref<DailyPuzzlePopup>& popup, const std::string& path) {
    return popup->GetNode().FindDescendant(path);
}

TEST(TileMatchCalendar, TheMonthLaysOutItsDaysAndTheStripItsChests) {
    // August 2026 starts on a Saturday; the 10th is today.
    Calendar::SetUtcNow({2026, 8, 10, 12});
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    for (const int day : {1, 2, 3, 4, 10}) save->DPCompleteDay({2026, 8, day}, day);
    const Ref<DailyPuzzlePopup> calendar = DailyPuzzlePopup::Show();
    RunSeconds(1);
    const auto cell = [&](const std::string& name) { return Find(calendar, name)->Get<UIDailyPuzzleDay>(); };
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(cell("Cell" + std::to_string(i))->button->IsActiveSelf()) << i;
    EXPECT_EQ(cell("Day1")->GetNode().SiblingIndex(), cell("Cell0")->GetNode().SiblingIndex() + 6);
    EXPECT_TRUE(cell("Day1")->completeNote->IsActiveSelf());
    EXPECT_EQ(cell("Day11")->label->GetColor(), cell("Day11")->notReachColor);
    EXPECT_FALSE(cell("Day11")->button->Get<Button>()->Interactable());
    // Today is solved: the latest day left to play is the 9th, after an ad.
    EXPECT_TRUE(cell("Day9")->selectedNote->IsActiveSelf());
    EXPECT_TRUE(Find(calendar, "playAdsButton")->IsActiveSelf());
    EXPECT_FALSE(Find(calendar, "playButton")->IsActiveSelf());

    // Five days solved: the 3-day chest wobbles to be opened, the 7-day one waits, the bar is 0.2 + 2/4 x 0.3.
    const auto slot = [&](const char* name) { return Find(calendar, name)->Get<UIDailyPuzzleRewardSlot>(); };
    EXPECT_TRUE(slot("Chest3")->closeChest->Get<Button>()->Interactable());
    EXPECT_TRUE(slot("Chest7")->dayNote->IsActiveSelf());
    EXPECT_FALSE(slot("Chest7")->closeChest->Get<Button>()->Interactable());
    EXPECT_NEAR(Find(calendar, "MilestoneFill")->Get<Image>()->FillAmount(), 0.35f, 1e-6f);
    calendar->ClaimReward(3);
    RunSeconds(0.5f);
    EXPECT_FALSE(slot("Chest3")->closeChest->IsActiveSelf());
    EXPECT_TRUE(slot("Chest3")->openChest->IsActiveSelf());
    EXPECT_NEAR(Find(calendar, "MilestoneFill")->Get<Image>()->FillAmount(), 0.35f, 1e-6f);

    // The arrows follow the month a moment later: back in July, the way to August opens 0.1 s on.
    EXPECT_FALSE(Find(calendar, "nextButton")->IsActiveSelf());
    calendar->PrevMonth();
    EXPECT_FALSE(Find(calendar, "nextButton")->IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_TRUE(Find(calendar, "nextButton")->IsActiveSelf());
}

TEST(TileMatchCalendar, WithoutLivesTheTripleOpensItsLifeShopAndThePairNothing) {
    Calendar::SetUtcNow({2026, 12, 29, 12});
    Life::AddValue(-static_cast<int>(Life::Value()), {}, {}, true);
    const Ref<DailyPuzzlePopup> calendar = DailyPuzzlePopup::Show();
    RunSeconds(1);
    calendar->OnPlayButtonClick();
    RunSeconds(1);
    EXPECT_EQ(Popups::LastShownName(), "ShopLife");

    Popups::HideAll();
    RunSeconds(1);
    const Ref<Ziriz2::Feature::DailyPuzzle::DailyPuzzlePopup> pair =
        Ziriz2::Feature::DailyPuzzle::DailyPuzzlePopup::Show();
    RunSeconds(1);
    pair->OnPlayButtonClick();
    RunSeconds(1);
    EXPECT_EQ(Popups::LastShownName(), "DailyPuzzle");
    EXPECT_FALSE(Popups::AnyVisible());
}

} // namespace
} // namespace Match3::Feature::DailyPuzzle

namespace Ziriz2::Feature::FortunePath {
namespace {

TEST(TileMatchFortunePath, ThePairPathsPlayOpensThePairsLevelPlayOnlyWithLives) {
    Calendar::SetUtcNow({2026, 12, 29, 12});
    FortunePathPopup::Show();
    RunSeconds(1);
    World::Find<FortunePathPopup>()->PlayBtnClick();
    RunSeconds(1);
    EXPECT_TRUE(Ziriz2::LevelPlayPopup::IsShow());
    EXPECT_EQ(Popups::LastShownName(), "LevelPlay");

    Popups::HideAll();
    RunSeconds(1);
    Life::AddValue(-static_cast<int>(Life::Value()), {}, {}, true);
    FortunePathPopup::Show();
    RunSeconds(1);
    World::Find<FortunePathPopup>()->PlayBtnClick();
    RunSeconds(1);
    EXPECT_FALSE(Ziriz2::LevelPlayPopup::IsShow());
    EXPECT_FALSE(Popups::AnyVisible());
}

} // namespace
} // namespace Ziriz2::Feature::FortunePath

namespace Match3::Feature::FortunePath {
namespace {

// Each reward of the chest comes out as a slot of its own, in the chest's order, two of one currency included.
TEST(TileMatchFortuneChest, EachRewardHasItsSlotInTheChestsOrder) {
    FortuneChestPopup::Show(
        {{.currency = "Hint", .amount = 1}, {.currency = "Coin", .amount = 5}, {.currency = "Hint", .amount = 2}},
        true);
    RunSeconds(5);
    const char* amounts[] = {"1", "5", "2"};
    for (int i = 0; i < 3; ++i) {
        const Ref<Node> slot = World::FindNode("Reward" + std::to_string(i));
        ASSERT_TRUE(slot) << i;
        EXPECT_EQ(slot->FindDescendant("Amount")->Get<Label>()->Text(), amounts[i]) << i;
        EXPECT_EQ(slot->Parent()->Name(), "Rewards") << i;
    }
    // Each picture bobs 60 above its place in its slot and back, over a second each way.
    const Ref<Node> icon = World::FindNode("Reward0")->FindDescendant("Icon");
    std::vector<float> heights;
    for (int step = 0; step < 22; ++step) {
        heights.push_back(icon->AnchoredPosition().y);
        RunSeconds(0.1f);
    }
    const float travel = *std::ranges::max_element(heights) - *std::ranges::min_element(heights);
    EXPECT_GT(travel, 50);
    EXPECT_LE(travel, 60.5f);
}

} // namespace
} // namespace Match3::Feature::FortunePath
