// The stage timer, counted in ticks of 0.1 s, its dead time and the two roads of a continue.
#include "games/screwpuzzle/rules/StageTimer.h"
#include "tests/support/Harness.h"

namespace HZ {
namespace {

constexpr float kDeadTime = 10;
constexpr float kDeadTimeCd = 3;

// Ticks until the first loss, with every hole covered from tick `coveredFrom` on (never when negative).
int TicksToLoss(StageClock& clock, int coveredFrom, int limit = 100000) {
    for (int tick = 1; tick <= limit; ++tick) {
        const bool covered = coveredFrom >= 0 && tick >= coveredFrom;
        if (clock.Tick(false, covered, static_cast<float>(tick) * kCustomUpdateTime, kDeadTime, kDeadTimeCd).lossTemp)
            return tick;
    }
    return -1;
}

TEST(StageTimer, TheTimeOutComesOnTheTickThatReachesZero) {
    // Each tick takes off 0.1 in float, so the count is the float's, whatever the frames did.
    for (int seconds : {1, 75, 150}) {
        StageClock clock;
        clock.Reset(seconds, kDeadTime);
        float expected = static_cast<float>(seconds);
        int ticks = 0;
        while (expected > 0) {
            expected -= 0.1f;
            ++ticks;
        }
        EXPECT_EQ(TicksToLoss(clock, -1), ticks) << seconds;
        EXPECT_NEAR(ticks, seconds * 10, 1) << seconds;
    }
}

TEST(StageTimer, AHeldTimerStandsStillAndTheHurryComesOnce) {
    StageClock clock;
    clock.Reset(11, kDeadTime);
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(clock.Tick(true, true, 0, kDeadTime, kDeadTimeCd).lossTemp);
    EXPECT_EQ(clock.timeRemain, 11);
    int hurries = 0;
    for (int i = 0; i < 30; ++i) hurries += clock.Tick(false, false, 0, kDeadTime, kDeadTimeCd).timeAlmostUp;
    EXPECT_EQ(hurries, 1);
    EXPECT_TRUE(clock.isTimeAlmostUp);
}

TEST(StageTimer, DeadTimeWaitsThenCountsDownAndAFreeHoleStopsIt) {
    StageClock clock;
    clock.Reset(150, kDeadTime);
    // Covered from tick 20 (clock 2.0): the wait ends at clock 5.0, tick 50; then 100 ticks of countdown.
    const int loss = TicksToLoss(clock, 20);
    EXPECT_NEAR(loss, 50 + 100, 1);
    EXPECT_TRUE(clock.isInDeadTime);

    StageClock freed;
    freed.Reset(150, kDeadTime);
    bool started = false;
    bool stopped = false;
    for (int tick = 1; tick <= 120; ++tick) {
        const TickResult result = freed.Tick(false, tick < 100, static_cast<float>(tick) / 10, kDeadTime, kDeadTimeCd);
        started |= result.deadTimeStarted;
        stopped |= result.deadTimeStopped;
        EXPECT_FALSE(result.lossTemp);
    }
    EXPECT_TRUE(started);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(freed.deadTimeRemain, kDeadTime);
    EXPECT_FALSE(freed.isInDeadTime || freed.isInDeadTimeCd);
}

TEST(StageTimer, AContinueAfterATimeOutGrantsSixtySeconds) {
    StageClock clock;
    clock.Reset(75, kDeadTime);
    TicksToLoss(clock, -1);
    EXPECT_TRUE(clock.isTimeAlmostUp);
    EXPECT_EQ(clock.Continue(kDeadTime), ContinueRoad::TimeOut);
    EXPECT_EQ(clock.timeRemain, 60);
    EXPECT_EQ(clock.totalTime, 60);
    EXPECT_FALSE(clock.isTimeAlmostUp);
    EXPECT_EQ(TimerText(clock.DisplayTimeRemain()), "01:00");
    EXPECT_FALSE(IsHurryTime(clock.DisplayTimeRemain(), kDeadTime));
}

TEST(StageTimer, AContinueAfterDeadTimeKeepsTheTimeAndCountsFromTheContinue) {
    StageClock clock;
    clock.Reset(150, kDeadTime);
    const int loss = TicksToLoss(clock, 1);
    EXPECT_GT(clock.timeRemain, 0);
    const float left = clock.timeRemain;
    EXPECT_EQ(clock.Continue(kDeadTime), ContinueRoad::DeadTime);
    EXPECT_EQ(clock.timeRemain, left);
    EXPECT_EQ(clock.deadTimeRemain, kDeadTime);
    // The seconds before the loss were counted when the stage ended; the continue starts from nothing.
    EXPECT_EQ(clock.SecondsUsed(), 0);
    for (int i = 0; i < 50; ++i) clock.Tick(false, false, static_cast<float>(loss + i) / 10, kDeadTime, kDeadTimeCd);
    EXPECT_EQ(clock.SecondsUsed(), 5);
}

TEST(StageTimer, ATimeOutDuringDeadTimeTakesTheTimeOutRoad) {
    StageClock clock;
    // 8 s on the clock, covered from the start: the countdown runs when the stage time runs out.
    clock.Reset(8, kDeadTime);
    TicksToLoss(clock, 1);
    EXPECT_TRUE(clock.isInDeadTime);
    EXPECT_LE(clock.timeRemain, 0);
    EXPECT_EQ(clock.Continue(kDeadTime), ContinueRoad::TimeOut);
    EXPECT_EQ(clock.timeRemain, 60);
    EXPECT_FALSE(clock.isInDeadTime);
}

TEST(StageTimer, TheTextRoundsUpAndTurnsRedAtTheDeadTime) {
    struct Case {
        float seconds;
        const char* text;
        bool hurry;
    };
    for (const Case& c : {Case{65, "01:05", false}, Case{10.05f, "00:11", false}, Case{10, "00:10", true},
                          Case{0.01f, "00:01", true}, Case{599.5f, "10:00", false}}) {
        EXPECT_EQ(TimerText(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(IsHurryTime(c.seconds, kDeadTime), c.hurry) << c.seconds;
    }
    StageClock clock;
    clock.Reset(100, kDeadTime);
    clock.isInDeadTime = true;
    clock.deadTimeRemain = 4;
    EXPECT_EQ(clock.DisplayTimeRemain(), 4);
}

} // namespace
} // namespace HZ
