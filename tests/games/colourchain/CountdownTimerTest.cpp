/*
 * Checks the clock text of a countdown timer and the order of its events. Recorder turns three of
 * the timer's callbacks into words in one list, so a single comparison covers both which events
 * came and in what order. Simulated time moves only through the harness's run calls, after the
 * timer has been given a length and started.
 */
#include "games/colourchain/cheats/CountdownTimer.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

TEST(CountdownTimer, ReadsAsWholeMinutesAndSeconds) {
    // Fractions are cut, not rounded: 125.7 gives 2 x 60 + 5, and 59.999 stays at 59. Negative
    // time reads as zero.
    const std::vector<std::pair<float, const char*>> cases{{125.7f, "02:05"}, {9.99f, "00:09"},   {0, "00:00"},
                                                           {-3, "00:00"},     {59.999f, "00:59"}, {6000, "100:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeFormatted(seconds), text) << seconds;
}

struct Recorder {
    std::vector<std::string> events;
    void Listen(CountdownTimer& timer) {
        timer.OnTimerFinished.Add(&timer, [this](bool out) { events.push_back(out ? "out" : "stopped"); });
        timer.OnTimerPaused.Add(&timer, [this](bool paused) { events.push_back(paused ? "paused" : "resumed"); });
        timer.OnTimerWarning.Add(&timer, [this](bool warn) {
            // Back-to-back warnings are stored as one entry, so the expected lists don't depend on
            // how often the timer raises them.
            if (warn && (events.empty() || events.back() != "warn")) events.push_back("warn");
        });
    }
};

TEST(CountdownTimer, CountsDownPausesAndRunsOut) {
    const Ref<Node> node = Build("ZMR.CountdownTimer: {}");
    CountdownTimer& timer = *node->Get<CountdownTimer>();
    Recorder recorder;
    recorder.Listen(timer);
    timer.StopTimer();
    EXPECT_TRUE(recorder.events.empty()) << "a timer never started raises nothing";

    timer.InitNewTimer(12);
    timer.StartTimer();
    RunSeconds(1);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(timer.TimeFormatted(), "00:11");
    timer.PauseTimer();
    RunSeconds(2);
    EXPECT_EQ(timer.TimeFormatted(), "00:11");
    timer.ResumeTimer();
    RunSeconds(12);
    EXPECT_THAT(recorder.events, testing::ElementsAre("paused", "resumed", "warn", "out"));
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_NEAR(timer.ElapsedPlayTime(), 12, 0.05f);

    recorder.events.clear();
    timer.InitNewTimer(0);
    timer.StartTimer();
    RunFrames(1);
    EXPECT_THAT(recorder.events, testing::ElementsAre("warn", "out"));
}

} // namespace
} // namespace ZMR
