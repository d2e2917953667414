// The running ladder with the save record: resuming, another play mode, and the payout at a run's end.
#include "games/screwpuzzle/save/HZSaveData.h"
#include "games/screwpuzzle/streak/WinStreak.h"
#include "tests/support/Harness.h"

namespace HZ {
namespace {

// Mode 0 must exist in the configuration, as the pointer is dereferenced at once.
const PlayModeConfig& FreeMode() {
    return *HZConfig::Ins()->GetPlayModeConfig(0);
}

TEST(WinStreak, ARunResumesAtItsSavedStepAndNotInAnotherMode) {
    // The record is written before SetData because that call picks up the saved step, and does so
    // only if the saved mode matches the id it is given. The second streak asks for mode 1, so it
    // starts at 0.
    HZSaveData::Ins()->SetPlayingModeId(0);
    HZSaveData::Ins()->SetWinStreakStep(4);
    WinStreak streak;
    streak.SetData(FreeMode().winStreakConfig, 0);
    EXPECT_EQ(streak.CurrentStep(), 4);
    EXPECT_EQ(streak.MidStep(), 4);
    EXPECT_EQ(streak.PrevStep(), 4);
    // The next level is for rung 5, no checkpoint; rung 4 is one.
    EXPECT_FALSE(streak.IsCheckpoint(streak.CurrentStep() + 1));
    EXPECT_TRUE(streak.IsCheckpoint(4));
    WinStreak other;
    other.SetData(HZConfig::Ins()->GetPlayModeConfig(1)->winStreakConfig, 1);
    EXPECT_EQ(other.CurrentStep(), 0);
}

TEST(WinStreak, AWinSavesTheStepAndTheTopPaysOnceAndEndsTheRun) {
    WinStreak streak;
    int paid = 0;
    int64_t prize = 0;
    int changes = 0;
    // Reads the prize inside the callback, while the run is still open; the step in the record is
    // back at 0 once the last win returns.
    streak.endGameMode = [&] {
        ++paid;
        prize = streak.GetCash(-1);
        // The run is paid before the record says it is over.
        EXPECT_EQ(HZSaveData::Ins()->PlayingModeId(), 0);
    };
    streak.OnCurrentStepChangedEvent.Add(App, [&] { ++changes; });
    HZSaveData::Ins()->SetPlayingModeId(0);
    streak.SetData(FreeMode().winStreakConfig, 0);
    // Nine wins stop one rung short of the top, so nothing may be paid yet. The tenth, after the
    // loop, pays and closes the run.
    for (int level = 1; level < 10; ++level) {
        streak.CalculateStep(true, false, false);
        EXPECT_EQ(HZSaveData::Ins()->WinStreakStep(), level);
    }
    EXPECT_EQ(paid, 0);
    streak.CalculateStep(true, false, false);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(prize, 100000);
    EXPECT_TRUE(streak.IsEndWinStreak());
    EXPECT_EQ(HZSaveData::Ins()->PlayingModeId(), -1);
    EXPECT_EQ(HZSaveData::Ins()->WinStreakStep(), 0);
    // Ten wins give at least ten changes; the bound is open above, so a further notice as the run
    // ends is allowed.
    EXPECT_GE(changes, 10);
}

TEST(WinStreak, AConfirmedLossPaysTheCheckpointKept) {
    HZSaveData::Ins()->SetPlayingModeId(0);
    HZSaveData::Ins()->SetWinStreakStep(6);
    WinStreak streak;
    // Starts at -1 so that a payout that did not happen cannot pass for a prize.
    int64_t prize = -1;
    streak.endGameMode = [&] { prize = streak.GetCash(-1); };
    streak.SetData(FreeMode().winStreakConfig, 0);
    // The first argument reports a loss and the last one confirms it, which ends the run at once.
    streak.CalculateStep(false, false, true);
    // Rung 4 is the highest checkpoint not above 6.
    EXPECT_EQ(streak.MidStep(), 4);
    EXPECT_EQ(prize, 5000);
    EXPECT_EQ(HZSaveData::Ins()->PlayingModeId(), -1);
}

TEST(WinStreak, AJumpOutOfRangeIsLoggedAndSavedAsZero) {
    WinStreak streak;
    streak.SetData(FreeMode().winStreakConfig, 0);
    const LogCapture log;
    // 30 lies far above the ten rungs. The step falls back to 0 and is not held at the top, so a
    // bad jump cannot bring the highest prize.
    streak.SetStep(30);
    EXPECT_TRUE(log.Has("Step is out of ranged"));
    EXPECT_EQ(streak.CurrentStep(), 0);
    EXPECT_EQ(HZSaveData::Ins()->WinStreakStep(), 0);
}

} // namespace
} // namespace HZ
