// The toolbox's timers in game time, its layer counts, its canvas tools, its log base and its debug switch.
#include "engine/core/time/Calendar.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "games/screwpuzzle/tools/Tool.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/Harness.h"

namespace HZ {
namespace {

// The last argument chooses when pass 0 comes: with true it runs inside the call, before a frame
// has passed, and with false it waits one period. The index handed to the action starts at 0
// either way.
TEST(Tool, ACountedLoopCallsEachPassOnePeriodApart) {
    Tool& tool = *Tool::Ins();
    std::vector<int> onBegin;
    std::vector<int> later;
    tool.Loop(0.5f, [&](int i) { onBegin.push_back(i); }, 3, true);
    tool.Loop(0.5f, [&](int i) { later.push_back(i); }, 3, false);
    EXPECT_EQ(onBegin, std::vector<int>{0});
    EXPECT_TRUE(later.empty());
    // 0.55 s is one period of 0.5 s plus a small margin, and well short of the second at 1 s, so
    // both loops have gained exactly one pass.
    RunSeconds(0.55f);
    EXPECT_EQ(onBegin, (std::vector<int>{0, 1}));
    EXPECT_EQ(later, std::vector<int>{0});
    // Two more seconds would hold four more periods, yet both lists end at three passes: the count
    // ends the loop, not the time.
    RunSeconds(2);
    EXPECT_EQ(onBegin, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(later, (std::vector<int>{0, 1, 2}));

    // Without the switch the action comes on begin; a stop ends it early.
    std::vector<int> stopped;
    // The count allows three passes, but the stop turns true once two are recorded, so index 2 is
    // not reached. The lambdas hold the list by reference, so it has to outlive the loop.
    tool.Loop(0.5f, [&](int i) { stopped.push_back(i); }, 3, [&] { return stopped.size() == 2; });
    EXPECT_EQ(stopped, std::vector<int>{0});
    RunSeconds(2);
    EXPECT_EQ(stopped, (std::vector<int>{0, 1}));
}

TEST(Tool, ACooldownEndsWithItsActionUnlessStopped) {
    Tool& tool = *Tool::Ins();
    int done = 0;
    int stoppedDone = 0;
    int stoppedAnyway = 0;
    std::vector<float> ticks;
    bool stop = false;
    // A cooldown without length runs its action before the call returns, so no frame is needed
    // before the check.
    tool.CooldownBySec(0, [&] { ++done; });
    EXPECT_EQ(done, 1);
    tool.CooldownBySec(0.5f, [&] { ++done; }, [&](float passed) { ticks.push_back(passed); });
    // These two differ in the last argument alone, which says what a stop does to the action:
    // false drops it, true still runs it. Both read the same flag, raised 0.2 s into their 0.5 s.
    tool.CooldownBySec(0.5f, [&] { ++stoppedDone; }, {}, [&] { return stop; }, false);
    tool.CooldownBySec(0.5f, [&] { ++stoppedAnyway; }, {}, [&] { return stop; }, true);
    // The tick callback has already been called once here, with 0 passed and no frame run. The
    // assert guards the call to front, which is undefined on an empty vector.
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front(), 0);
    RunSeconds(0.2f);
    stop = true;
    RunSeconds(1);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(stoppedDone, 0);
    EXPECT_EQ(stoppedAnyway, 1);
    // The last tick reports about the full length; the tolerance leaves room for a time that falls
    // on a frame and not exactly on 0.5.
    EXPECT_NEAR(ticks.back(), 0.5f, 0.02f);
}

TEST(Tool, TicksAndOpenLoops) {
    Tool& tool = *Tool::Ins();
    int now = 0;
    int next = 0;
    // Zero ticks act inside the call, while one tick waits for the next frame, so only the second
    // counter needs a frame to change.
    tool.CooldownByTick(0, [&] { ++now; });
    tool.CooldownByTick(1, [&] { ++next; });
    EXPECT_EQ(now, 1);
    EXPECT_EQ(next, 0);
    RunFrames(1);
    EXPECT_EQ(next, 1);
    int passes = 0;
    // This form has no count and passes no index, so the stop is what ends it. Three passes take
    // 0.75 s; the 2 s run below would have room for eight.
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
    // The pointer is used right after, so the test must end here if there is no configuration.
    ASSERT_TRUE(config);
    // Without a selected profile the game is not in debug mode.
    config->SetSelectedProfile(nullptr);
    EXPECT_FALSE(Tool::IsDebugMode());
}

// The tree has three levels, root, frame and plain, with a label on the root itself, so a scale
// that skipped the root's components or went down one level only would fail.
TEST(Tool, ScalingARectangleScalesItsTreeDepthFirst) {
    const Ref<Node> root = Node::Create("Panel");
    root->SetSizeDelta({200, 100});
    const Ref<Label> title = root->Add<Label>();
    title->SetFontSize(40);
    const Ref<Node> frame = Node::Create("Frame", root);
    frame->SetAnchoredPosition({10, -20});
    frame->SetSizeDelta({50, 30});
    const Ref<Image> sliced = frame->Add<Image>();
    sliced->SetType(Image::Type::Sliced);
    sliced->SetPixelsPerUnit(2);
    const Ref<Node> plain = Node::Create("Plain", frame);
    plain->SetAnchoredPosition({4, 4});
    plain->Add<Image>()->SetType(Image::Type::Plain);

    Tool::Scale(*root, 2);
    EXPECT_EQ(root->SizeDelta(), Vec2(400, 200));
    EXPECT_EQ(root->AnchoredPosition(), Vec2(0)) << "the root keeps its place";
    EXPECT_EQ(title->FontSize(), 80);
    EXPECT_EQ(frame->AnchoredPosition(), Vec2(20, -40));
    EXPECT_EQ(frame->SizeDelta(), Vec2(100, 60));
    // Pixels per unit are divided by the factor, 2 / 2 = 1, because fewer pixels to a unit make
    // the sliced borders wider.
    EXPECT_EQ(sliced->PixelsPerUnit(), 1);
    EXPECT_EQ(plain->AnchoredPosition(), Vec2(8, 8));
    // The test sets no value on this picture; dividing it as well would have given 0.5.
    EXPECT_EQ(plain->Get<Image>()->PixelsPerUnit(), 1) << "only a sliced picture's borders follow";
    root->Destroy();
}

TEST(Tool, AGradientTweenRunsEachCornerFromItsStartToTheTarget) {
    const Ref<Node> node = Node::Create("Title");
    const Ref<Label> text = node->Add<Label>();
    text->SetGradient(TextGradient::Vertical(Color(1, 1, 1, 1), Color(0, 0, 0, 1)));
    const TextGradient target{Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 0, 1)};
    Tool::DOColorGradient(*text, target, 1);
    RunSeconds(0.5f);
    const TextGradient& half = text->Look().gradient;
    // Red at the top right falls from 1 to 0 while blue at the bottom left rises from 0 to 1, so
    // both directions are covered. The wide bounds ask only that the tween is under way and do not
    // fix its easing.
    EXPECT_GT(half.topRight.r, 0.05f);
    EXPECT_LT(half.topRight.r, 0.95f);
    EXPECT_GT(half.bottomLeft.b, 0.05f);
    EXPECT_LT(half.bottomLeft.b, 0.95f);
    // 0.5 + 0.6 = 1.1 s, just past the duration of 1 s, so the gradient must now equal the target
    // exactly and not merely be close.
    RunSeconds(0.6f);
    EXPECT_EQ(text->Look().gradient, target);
    node->Destroy();
}

TEST(Tool, TheLogBaseStampsItsLineAndMakesTheLogFile) {
    Tool& tool = *Tool::Ins();
    LogCapture log;
    // The clock is set by hand so that the whole stamp can be compared; single digits are padded,
    // as 3 becomes 03.
    Calendar::SetUtcNow(DateTime(2026, 3, 4, 5, 6, 7));
    // The callback decides on printing alone: when it answers false the finished line, prefix
    // included, is still returned, but it does not reach the log.
    const std::string quiet = tool.LogBase("HZGameplay", "YOU WIN", [] { return false; }, "> ");
    EXPECT_EQ(quiet, "> [2026-03-04 05:06:07] [HZGameplay] YOU WIN");
    EXPECT_FALSE(log.Has("YOU WIN"));
    tool.LogBase("HZGameplay", "PLAYING STAGE...", [] { return true; });
    EXPECT_TRUE(log.Has("[2026-03-04 05:06:07] [HZGameplay] PLAYING STAGE..."));
    EXPECT_TRUE(std::filesystem::exists(*platform::DataFolder::Resolve("HZLog.txt")));
    // The shipped configuration keeps both switches off.
    EXPECT_FALSE(tool.IsPrintLog());
    EXPECT_FALSE(tool.IsPrintLogUpdate());
}

} // namespace
} // namespace HZ
