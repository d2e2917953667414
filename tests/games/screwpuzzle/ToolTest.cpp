// The toolbox's timers in game time, its layer counts and its debug switch.
#include "framework/core/definitions/config/GlobalConfig.h"
#include "games/screwpuzzle/tools/Tool.h"
#include "tests/support/Harness.h"

namespace HZ {
namespace {

TEST(Tool, ACountedLoopCallsEachPassOnePeriodApart) {
    Tool& tool = *Tool::Ins();
    std::vector<int> onBegin;
    std::vector<int> later;
    tool.Loop(0.5f, [&](int i) { onBegin.push_back(i); }, 3, true);
    tool.Loop(0.5f, [&](int i) { later.push_back(i); }, 3, false);
    EXPECT_EQ(onBegin, std::vector<int>{0});
    EXPECT_TRUE(later.empty());
    RunSeconds(0.55f);
    EXPECT_EQ(onBegin, (std::vector<int>{0, 1}));
    EXPECT_EQ(later, std::vector<int>{0});
    RunSeconds(2);
    EXPECT_EQ(onBegin, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(later, (std::vector<int>{0, 1, 2}));
}

TEST(Tool, ACooldownEndsWithItsActionUnlessStopped) {
    Tool& tool = *Tool::Ins();
    int done = 0;
    int stoppedDone = 0;
    int stoppedAnyway = 0;
    std::vector<float> ticks;
    bool stop = false;
    tool.CooldownBySec(0, [&] { ++done; });
    EXPECT_EQ(done, 1);
    tool.CooldownBySec(0.5f, [&] { ++done; }, [&](float passed) { ticks.push_back(passed); });
    tool.CooldownBySec(0.5f, [&] { ++stoppedDone; }, {}, [&] { return stop; }, false);
    tool.CooldownBySec(0.5f, [&] { ++stoppedAnyway; }, {}, [&] { return stop; }, true);
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front(), 0);
    RunSeconds(0.2f);
    stop = true;
    RunSeconds(1);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(stoppedDone, 0);
    EXPECT_EQ(stoppedAnyway, 1);
    EXPECT_NEAR(ticks.back(), 0.5f, 0.02f);
}

TEST(Tool, TicksAndOpenLoops) {
    Tool& tool = *Tool::Ins();
    int now = 0;
    int next = 0;
    tool.CooldownByTick(0, [&] { ++now; });
    tool.CooldownByTick(1, [&] { ++next; });
    EXPECT_EQ(now, 1);
    EXPECT_EQ(next, 0);
    RunFrames(1);
    EXPECT_EQ(next, 1);
    int passes = 0;
    tool.Loop(0.25f, [&] { ++passes; }, [&] { return passes >= 3; }, false);
    EXPECT_EQ(passes, 0);
    RunSeconds(2);
    EXPECT_EQ(passes, 3);
}

TEST(Tool, LayersAndTheDebugSwitch) {
    Tool& tool = *Tool::Ins();
    EXPECT_EQ(tool.GetFirstBlockLayer(), 8);
    EXPECT_EQ(tool.GetBlockLayerQuantity(), 8);
    EXPECT_EQ(tool.RandomNumber(6).size(), 6u);
    zelto::GlobalConfig* config = zelto::GlobalConfig::Ins();
    ASSERT_TRUE(config);
    // Without a selected profile the game is not in debug mode.
    config->SetSelectedProfile(nullptr);
    EXPECT_FALSE(Tool::IsDebugMode());
}

} // namespace
} // namespace HZ
