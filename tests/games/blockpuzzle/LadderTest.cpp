/*
 * Tests how a streak of wins climbs a ladder of rungs, what a loss falls back to, and when an
 * interstitial follows a level. The Ladder tests build small lists with Rungs and check the index
 * or address of the rung that comes back. The StreakProperty test works on static state and the
 * saved streak instead, so each step there builds on the one before and the order matters. Wins
 * count from one while rungs count from zero, so the expected numbers often differ by one.
 */
#include "app/features/streak/StreakRungList.h"
#include "games/blockpuzzle/ladder/StreakProperty.h"
#include "tests/support/Harness.h"

namespace tevrinquass {
namespace {

using ::testing::ElementsAre;

// Anchors are zero-based rung indexes; one outside 0 to count - 1 matches no rung and is silently
// ignored.
std::vector<MilestoneData> Rungs(int count, std::vector<int> anchors) {
    std::vector<MilestoneData> rungs;
    for (int i = 0; i < count; ++i) rungs.push_back({100 * (i + 1), std::ranges::find(anchors, i) != anchors.end()});
    return rungs;
}

TEST(Ladder, ALossPaysTheHighestCheckpointPassed) {
    // An anchor counts only once its own level is won: with anchors 2 and 5, five wins still pay
    // rung 2, and the sixth moves the payout to rung 5.
    const std::vector<MilestoneData> rungs = Rungs(8, {2, 5});
    // Wins before the loss, and the rung paid; rung 0 counts as a checkpoint once a level is won.
    const std::vector<std::pair<int, int>> cases = {{0, -1}, {1, 0}, {2, 0}, {3, 2}, {4, 2}, {5, 2}, {6, 5}, {8, 5}};
    for (const auto& [wins, paid] : cases) {
        EXPECT_EQ(Ladder::IndexOf(&rungs, Ladder::CheckPointBelow(&rungs, wins)), paid) << wins;
    }
    EXPECT_EQ(Ladder::CheckPointBelow(nullptr, 3), nullptr);
}

TEST(Ladder, TheResultWalksDownToTheNearestAnchor) {
    const std::vector<MilestoneData> rungs = Rungs(8, {2, 6});
    struct Case {
        int prev;
        bool win;
        int index;
        bool paid;
    };
    // A loss starts one rung below the one reached; rung 0 pays when no anchor lies below.
    const std::vector<Case> cases = {{5, false, 2, true},   {7, false, 6, true},   {1, false, 0, true},
                                     {0, false, 0, false},  {-1, false, 0, false}, {4, true, 4, true},
                                     {9, false, -1, false}, {8, true, -1, false}};
    for (const Case& c : cases) {
        // A win stays on prev itself, while a loss walks down from prev - 1: 5 starts at rung 4
        // and stops at anchor 2. Both 8 with a win and 9 with a loss start at index 8, past the
        // last rung, and give -1.
        const Ladder::ResultRung result = Ladder::WalkResult(&rungs, c.prev, c.win);
        EXPECT_EQ(result.index, c.index) << c.prev << " " << c.win;
        EXPECT_EQ(result.rung, c.paid ? &rungs[static_cast<size_t>(c.index)] : nullptr) << c.prev << " " << c.win;
    }
    EXPECT_EQ(Ladder::WalkResult(nullptr, 3, false).index, -1);
}

TEST(Ladder, TheTopRungIsAFullStreak) {
    const std::vector<MilestoneData> rungs = Rungs(8, {2, 5});
    EXPECT_FALSE(Ladder::IsBigWin(&rungs, 7, 6));
    // The streak of 8 has no rung of its own, so the current rung stays at the last index, 7.
    EXPECT_TRUE(Ladder::IsBigWin(&rungs, 8, 7));
    EXPECT_EQ(Ladder::IndexOf(&rungs, Ladder::CurrentRung(&rungs, 8, 7)), 7);
    EXPECT_EQ(Ladder::IndexOf(&rungs, Ladder::CurrentRung(&rungs, 3, 2)), 3);
    const std::vector<MilestoneData> one = Rungs(1, {});
    EXPECT_TRUE(Ladder::IsBigWin(&one, 0, 0));
    EXPECT_FALSE(Ladder::IsBigWin(nullptr, 9, 9));
}

TEST(Ladder, TheRunOfTheShippedLadders) {
    StreakProperty::StartMode(MoneyModeEnum::M500K);
    ASSERT_TRUE(StreakProperty::MilestoneDatas);
    EXPECT_EQ(StreakProperty::GetMaxIndex(), 8);
    EXPECT_EQ(StreakProperty::GetCurrentCheckPointBelow(false), nullptr);
    for (int i = 0; i < 4; ++i) StreakProperty::OnWinStreak(PlayMode::Adventure, true, {});
    EXPECT_EQ(TQSaveData::Ins()->CurrentStreak, 4);
    StreakProperty::OnLoseStreak();
    // Four wins passed the anchor at rung 2.
    EXPECT_EQ(StreakProperty::GetCurrentCheckPointBelow(false), StreakProperty::GetMilestoneDataByIndex(2));
    StreakProperty::ResetAll();
    EXPECT_EQ(StreakProperty::MoneyModeEnum, MoneyModeEnum::M500K);
    // Writing the saved streak directly shows that loading derives the previous streak as one
    // less, 5 giving 4.
    TQSaveData::Ins()->CurrentStreak = 5;
    StreakProperty::LoadFromSave();
    EXPECT_EQ(StreakProperty::PrevStreak, 4);
    EXPECT_EQ(StreakProperty::GetCashByIndex(99), 0);
    EXPECT_FALSE(StreakProperty::IsCheckPoint(-1));
}

TEST(Ladder, InterstitialsFollowTheRemoteListsOfWonLevels) {
    // The text lists won levels from one, and the parsed rungs count from zero. Negative numbers
    // are kept and shifted too, so -1 becomes -2.
    EXPECT_THAT(Feature::Streak::ParseRungList("3 6 9"), ElementsAre(2, 5, 8));
    EXPECT_THAT(Feature::Streak::ParseRungList("5"), ElementsAre(4));
    // Pieces that are no whole number are skipped.
    EXPECT_THAT(Feature::Streak::ParseRungList("3  x 2.5 -1 7 "), ElementsAre(2, -2, 6));
    EXPECT_TRUE(Feature::Streak::ParseRungList("").empty());

    const std::string_view free = Ladder::InterstitialDefault(MoneyModeEnum::M500K);
    std::vector<int> after;
    for (int prev = 0; prev < 12; ++prev) {
        // prev is the zero-based rung just won, so prev 2 matches level 3 in the list.
        if (Ladder::InterstitialAfterWin(MoneyModeEnum::M500K, prev, free, true)) after.push_back(prev + 1);
    }
    EXPECT_THAT(after, ElementsAre(3, 6, 9));
    EXPECT_TRUE(
        Ladder::InterstitialAfterWin(MoneyModeEnum::M1M, 9, Ladder::InterstitialDefault(MoneyModeEnum::M1M), true));
    EXPECT_FALSE(Ladder::InterstitialAfterWin(MoneyModeEnum::M500K, 2, free, false));
    // The list names this very level, yet this mode still shows nothing.
    EXPECT_FALSE(Ladder::InterstitialAfterWin(MoneyModeEnum::M5M, 2, "3", true));
    EXPECT_FALSE(Ladder::InterstitialAfterLoss(MoneyModeEnum::M10M, true));
    EXPECT_TRUE(Ladder::InterstitialAfterLoss(MoneyModeEnum::M1M, true));
    EXPECT_EQ(Ladder::InterstitialKey(MoneyModeEnum::M1M), "minigame_interstitial_ads_streak_2");
}

} // namespace
} // namespace tevrinquass
