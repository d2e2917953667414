// The screw puzzle's saved record: attempts and continues, the run's play mode and step, the bags, the stock.
#include "games/screwpuzzle/save/HZSaveData.h"
#include "tests/support/Harness.h"

namespace HZ {
namespace {

TEST(HZSaveData, AStageCountsItsContinuesInThisPlayOnly) {
    HZSaveData& save = *HZSaveData::Ins();
    save.IncreaseLevelAttemps(7);
    save.ResetStageAttemps(7, 1);
    EXPECT_EQ(save.GetStageAttemps(7, 1), 1);
    save.IncreaseStageAttemps(7, 1);
    save.IncreaseStageAttemps(7, 1);
    EXPECT_EQ(save.GetStageAttemps(7, 1), 3);
    EXPECT_EQ(save.GetAllStageContinuesInLevel(7, 1), 2);
    save.ResetStageAttemps(7, 2);
    EXPECT_EQ(save.GetAllStageContinuesInLevel(7, 2), 2);
    save.ResetStageAttemps(7, 1);
    EXPECT_EQ(save.GetStageAttemps(7, 1), 1);
    // Both stages without a continue.
    EXPECT_EQ(save.GetAllStageContinuesInLevel(7, 2), 0);
    // A new play lost on stage 1 counts none of the last play's stage 2.
    save.IncreaseStageAttemps(7, 2);
    save.IncreaseLevelAttemps(7);
    save.ResetStageAttemps(7, 1);
    EXPECT_EQ(save.GetAllStageContinuesInLevel(7, 2), 0);
    EXPECT_EQ(save.GetLevelAttemps(7), 2);
    EXPECT_EQ(save.GetLevelAttemps(8), 0);
    EXPECT_EQ(save.GetStageAttemps(8, 1), 0);
}

TEST(HZSaveData, AnotherPlayModeStartsItsStepAtZero) {
    HZSaveData& save = *HZSaveData::Ins();
    EXPECT_EQ(save.PlayingModeId(), -1);
    save.SetPlayingModeId(1);
    save.SetWinStreakStep(4);
    save.SetPlayingModeId(1);
    EXPECT_EQ(save.WinStreakStep(), 4);
    save.SetPlayingModeId(2);
    EXPECT_EQ(save.WinStreakStep(), 0);
    save.OnPlayModeStarted(2);
    save.OnPlayModeStarted(2);
    EXPECT_EQ(save.GetPlayModeCount(2), 2);
    EXPECT_EQ(save.GetPlayModeCount(0), 0);
}

TEST(HZSaveData, ANewPlayerDrawsTheNormalLevelsInOrder) {
    HZSaveData& save = *HZSaveData::Ins();
    const std::vector<int> first{save.GetLevel(false), save.GetLevel(false), save.GetLevel(true)};
    EXPECT_EQ(first, (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(save.Level(), 5);
    // A level set by hand is not drawn again in this period.
    save.SetLevel(3);
    EXPECT_EQ(save.GetLevel(false), 4);
}

TEST(HZSaveData, TheRunAndTheStockOutliveAKill) {
    EarlierRun([] {
        HZSaveData& save = *HZSaveData::Ins();
        save.SetBoosterQty(BoosterType::FREEZE, 3);
        save.SetPlayingModeId(0);
        save.SetWinStreakStep(6);
        save.GetLevel(false);
        save.IncreaseLevelAttemps(1);
        // A level's own counts write the record; so does a lone ladder step, which the record doesn't hold.
        save.levels[2].IncreaseAttemps(1);
        save.totalMatch = 9;
        HZWinStreakStepModeSaveData step;
        step.SetStep(3);
        EXPECT_EQ(step.Step(), 3);
    });
    const HZSaveData& save = *HZSaveData::Ins();
    EXPECT_EQ(save.GetBoosterQty(BoosterType::FREEZE), 3);
    EXPECT_EQ(save.GetBoosterQty(BoosterType::HAMMER), 0);
    EXPECT_EQ(save.PlayingModeId(), 0);
    EXPECT_EQ(save.WinStreakStep(), 6);
    EXPECT_EQ(save.Level(), 1);
    EXPECT_EQ(save.GetLevelAttemps(1), 1);
    EXPECT_EQ(save.GetStageAttemps(2, 1), 1);
    EXPECT_EQ(save.totalMatch, 9);
    ASSERT_TRUE(save.levelsByDifficulty);
    EXPECT_EQ(save.levelsByDifficulty->at(LevelDifficulty::NORMAL).levelsByType.at(kOneTimePassedLevel),
              (std::vector<int>{1}));
}

} // namespace
} // namespace HZ
