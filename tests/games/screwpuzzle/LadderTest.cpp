// The cash ladder of a run, and the level bags that pick each rung's level.
#include "games/screwpuzzle/rules/Ladder.h"
#include "games/screwpuzzle/rules/LevelBag.h"
#include "tests/support/Harness.h"

namespace HZ {
namespace {

// Ten rungs of $1,000 to $10,000, checkpoints 3 and 7.
Ladder TenRungs(int step = 0) {
    std::vector<WinStreakStep> rungs;
    for (int i = 1; i <= 10; ++i) rungs.push_back({i * 1000, i == 3 || i == 7});
    Ladder ladder;
    ladder.SetData(rungs, 0, step);
    return ladder;
}

TEST(Ladder, ARunEndsOnTheRungItPays) {
    struct Case {
        int step;
        bool win;
        int prize;
    };
    // The ladder's worked cases: the top won, a loss above, below and on a checkpoint, the first level lost.
    for (const Case& c : {Case{9, true, 10}, Case{5, false, 3}, Case{2, false, 1}, Case{0, false, 0}, Case{7, false, 7},
                          Case{3, false, 3}}) {
        Ladder ladder = TenRungs(c.step);
        EXPECT_TRUE(ladder.CalculateStep(c.win, false, true)) << c.step;
        EXPECT_TRUE(ladder.IsEndWinStreak());
        EXPECT_EQ(ladder.MidStep(), c.prize) << c.step;
        EXPECT_EQ(ladder.GetCash(-1), c.prize * 1000) << c.step;
        EXPECT_EQ(ladder.CurrentStep(), 0);
        const LadderSave save = ladder.Save();
        EXPECT_EQ(save.playingModeId, -1);
        EXPECT_EQ(save.winStreakStep, 0);
    }
}

TEST(Ladder, AWinBelowTheTopClimbsAndSaves) {
    Ladder ladder = TenRungs(4);
    EXPECT_EQ(ladder.MidStep(), 4);
    EXPECT_EQ(ladder.PrevStep(), 4);
    EXPECT_TRUE(ladder.IsCheckpoint(ladder.CurrentStep() + 1) == false);
    EXPECT_FALSE(ladder.CalculateStep(true, false, false));
    EXPECT_EQ(ladder.CurrentStep(), 5);
    EXPECT_EQ(ladder.MidStep(), 5);
    EXPECT_EQ(ladder.PrevStep(), 4);
    const LadderSave save = ladder.Save();
    EXPECT_EQ(save.playingModeId, 0);
    EXPECT_EQ(save.winStreakStep, 5);
    // A loss that is not confirmed, or that keeps the streak, stays where it is.
    EXPECT_FALSE(ladder.CalculateStep(false, false, false));
    EXPECT_FALSE(ladder.CalculateStep(false, true, true));
    EXPECT_EQ(ladder.CurrentStep(), 5);
}

TEST(Ladder, WithoutCheckpointsALossAfterAWinPaysRungOne) {
    Ladder ladder;
    ladder.SetData({{100, false}, {200, false}, {300, false}}, 2, 2);
    EXPECT_TRUE(ladder.CalculateStep(false, false, true));
    EXPECT_EQ(ladder.MidStep(), 1);
    EXPECT_EQ(ladder.GetCash(-1), 100);
}

TEST(Ladder, QueriesFallBackToTheirOwnDefaults) {
    const Ladder ladder = TenRungs(5);
    // GetStep: out of range (0 too) is MidStep.
    EXPECT_EQ(ladder.GetCash(0), 5000);
    EXPECT_EQ(ladder.GetCash(11), 5000);
    EXPECT_EQ(ladder.GetCash(2), 2000);
    // The highest checkpoint not above, rung 1 when none.
    EXPECT_EQ(ladder.GetCheckpointStepNumber(-1), 3);
    EXPECT_EQ(ladder.GetCheckpointStepNumber(2), 1);
    EXPECT_EQ(ladder.GetCheckpointStepNumber(7), 7);
    EXPECT_EQ(ladder.GetCheckpointCash(9), 7000);
    // IsCheckpoint and the range take 0 as a step; below 0, the current step.
    EXPECT_FALSE(ladder.IsCheckpoint(0));
    EXPECT_TRUE(ladder.IsCheckpoint(3));
    EXPECT_FALSE(ladder.IsCheckpoint(-1));
    EXPECT_EQ(ladder.GetCheckpointRangeIdx(0), 0);
    EXPECT_EQ(ladder.GetCheckpointRangeIdx(3), 1);
    EXPECT_EQ(ladder.GetCheckpointRangeIdx(-1), 1);
    EXPECT_EQ(ladder.GetCheckpointRangeIdx(7), -1);
    // No rung at all.
    Ladder empty;
    empty.SetData({}, 0, 0);
    EXPECT_EQ(empty.GetCash(-1), 0);
    EXPECT_EQ(empty.GetCheckpointStep(-1), nullptr);
}

TEST(Ladder, ASavedStepOutsideTheLadderGoesToZeroOnTheNextSave) {
    Ladder ladder = TenRungs(14);
    EXPECT_EQ(ladder.CurrentStep(), 14);
    EXPECT_EQ(ladder.Save().winStreakStep, 0);
    EXPECT_FALSE(ladder.SetStep(20));
    EXPECT_EQ(ladder.Save().winStreakStep, 0);
    EXPECT_TRUE(ladder.SetStep(6));
    EXPECT_EQ(ladder.Save().winStreakStep, 6);
}

std::vector<int> Draw(HZLevelDifficultySaveData& bag, int count, int minReplay, RandomStream& random) {
    std::vector<int> drawn;
    for (int i = 0; i < count; ++i) {
        bool changed = false;
        drawn.push_back(bag.GetLevel(minReplay, random, changed));
    }
    return drawn;
}

TEST(LevelBag, TheFirstPeriodRunsInListOrderFromTheLevelReached) {
    RandomStream random(1);
    // A new player (level 0): every level is still to come.
    HZLevelDifficultySaveData fresh({1, 2, 3, 12, 13}, 0, 11);
    EXPECT_EQ(Draw(fresh, 5, 11, random), (std::vector<int>{1, 2, 3, 12, 13}));
    EXPECT_EQ(fresh.List(kOneTimePassedLevel), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(fresh.List(kPassedLevel), (std::vector<int>{12, 13}));
    // A player at level 12 starts after it; what lies behind is sorted by the threshold.
    HZLevelDifficultySaveData later({1, 12, 13, 14}, 12, 11);
    EXPECT_EQ(later.List(kNotPassedLevel), (std::vector<int>{13, 14}));
    EXPECT_EQ(later.List(kOneTimePassedLevel), (std::vector<int>{1}));
    EXPECT_EQ(later.List(kPassedLevel), (std::vector<int>{12}));
}

TEST(LevelBag, LaterPeriodsNeverDrawTheLastOfTwo) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        RandomStream random(seed);
        HZLevelDifficultySaveData bag({11, 12}, 0, 11);
        Draw(bag, 2, 11, random);
        // Refilled with 11, 12: the first of two is always drawn, then the one left.
        EXPECT_EQ(Draw(bag, 2, 11, random), (std::vector<int>{11, 12})) << seed;
        EXPECT_FALSE(bag.isFirstPeriod);
    }
}

TEST(LevelBag, LevelsBelowTheThresholdComeOnceAndThenTheBagIsDry) {
    RandomStream random(3);
    HZLevelDifficultySaveData bag({1, 2}, 0, 11);
    const LogCapture log;
    EXPECT_EQ(Draw(bag, 3, 11, random), (std::vector<int>{1, 2, -1}));
    EXPECT_TRUE(log.Has("No level in this difficulty"));
    // A mixed bag goes on for ever with the levels at or above it.
    HZLevelDifficultySaveData mixed({1, 11, 12, 13}, 0, 11);
    const std::vector<int> drawn = Draw(mixed, 40, 11, random);
    EXPECT_EQ(std::ranges::count(drawn, 1), 1);
    EXPECT_EQ(std::ranges::count(drawn, -1), 0);
}

TEST(LevelBag, MarkingALevelTakesItOutOfThisPeriod) {
    RandomStream random(4);
    HZLevelDifficultySaveData bag({1, 12, 13}, 0, 11);
    EXPECT_TRUE(bag.SetLevel(12, 11));
    EXPECT_FALSE(bag.SetLevel(12, 11));
    EXPECT_EQ(Draw(bag, 2, 11, random), (std::vector<int>{1, 13}));
}

} // namespace
} // namespace HZ
