/*
 * Covers work that is put off: by frames, by seconds, until a condition holds, at intervals, or
 * from another thread. The fixture's notes append to one list when they run, so the list shows
 * both what ran and in which order. Time moves only through the harness, and a check before any
 * frame proves that nothing ran inside the call itself.
 */
#include <thread>

#include "engine/core/time/Time.h"
#include "engine/loop/Loop.h"
#include "framework/core/timing/Executer.h"
#include "framework/core/timing/MainThreadDispatcher.h"
#include "framework/core/timing/TickInterval.h"
#include "tests/support/Harness.h"

namespace zelto {
namespace {

using testing::ElementsAre;

struct Timing : testing::Test {
    LateExe::Action Note(std::string what) {
        return [this, what] { happened.push_back(what); };
    }

    // The host has to be declared before the executer, which is built from it; members are
    // initialised in the order of declaration.
    Ref<TickInterval> host = Node::Create("Host")->Add<TickInterval>();
    LateExe::Executer executer{host};
    std::vector<std::string> happened;
};

TEST_F(Timing, NothingDelayedRunsInsideTheCall) {
    executer.DelayExecuteByFrame(3, Note("third"));
    executer.DelayExecuteByFrame(0, Note("next"));
    executer.ConditionExecute([] { return true; }, Note("condition"));
    executer.DelayExecute(0, Note("no wait"));
    executer.ExecuteSequences({{0, Note("step")}});
    executer.StopExecute(executer.DelayExecuteByFrame(1, Note("stopped")));
    EXPECT_FALSE(executer.DelayExecute(0, "NoSuchAction").IsRunning());
    EXPECT_TRUE(happened.empty());

    // Two frames are enough for the entries without a wait, and they run in the order they were
    // asked for. The stopped one is missing, and the three-frame delay needs one frame more.
    RunFrames(2);
    EXPECT_THAT(happened, ElementsAre("next", "condition", "no wait", "step"));
    RunFrames();
    EXPECT_EQ(happened.back(), "third");
}

TEST_F(Timing, DelaysFollowTheirClocksAndEndWithTheNode) {
    // Each step waits from the end of the one before, so the notes are due at 1, 2 and 3 s of
    // scaled time. Two seconds at scale 0 don't bring them nearer.
    executer.ExecuteSequences({{1, Note("first")}, {1, Note("second")}, {1, Note("never")}});
    executer.DelayExecuteUnscale(1, Note("unscaled"));
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_THAT(happened, ElementsAre("unscaled"));

    Time::SetScale(1);
    RunSeconds(2.5f);
    // At 2.5 s the third step is still pending. Switching the host off ends the sequence, and
    // switching it on again doesn't revive it.
    host->SetActive(false);
    host->SetActive(true);
    RunSeconds(2);
    EXPECT_THAT(happened, ElementsAre("unscaled", "first", "second"));
}

TEST_F(Timing, TicksDontCatchUpAndAPausePutsThemOff) {
    int ticks = 0;
    host->onTick.Add(App, [&] { ++ticks; });
    RunFrames();
    // One frame of 3 s doesn't bring a tick for each interval it spans, so the count is just 2
    // after another 0.6 s.
    Loop::RunFrame(3);
    RunSeconds(0.6f);
    EXPECT_EQ(ticks, 2);

    host->Pause();
    RunSeconds(5);
    // One Resume undoes both calls of Pause. The 5 s spent paused don't count, or a tick would
    // fall within the next 0.3 s.
    host->Pause();
    host->Resume();
    RunSeconds(0.3f);
    EXPECT_EQ(ticks, 2);
    RunSeconds(0.2f);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Timing, DispatchedWorkRunsInOrderInOneFrameWhateverFails) {
    using namespace MainThreadDispatcher;
    const LogCapture log;
    const auto broken = [] { throw std::runtime_error("broken"); };
    Task<> failed;
    // The thread is joined before a frame runs, so the whole queue is in place and "failed" has
    // been assigned. The nested note is queued during the dispatch and still runs in that frame,
    // after "last". The plain failure is logged, while the awaited one is kept for its task, which
    // is why the log holds a single entry.
    std::jthread([&] {
        Enqueue({App, [&] { Enqueue({App, Note("nested")}); }});
        Enqueue({App, broken});
        failed = EnqueueAsync(broken);
        Enqueue({App, Note("last")});
    }).join();

    RunFrames();
    EXPECT_THAT(happened, ElementsAre("last", "nested"));
    EXPECT_THROW(failed.Result(), std::runtime_error);
    EXPECT_EQ(log.Count("broken"), 1);

    // The note is passed as a parameter because a coroutine keeps its parameters until it ends. A
    // captured one would be lost with the temporary lambda at the first wait.
    Enqueue([](LateExe::Action note) -> Routine {
        co_await NextFrame();
        note();
    }(Note("routine")));
    RunFrames(2);
    EXPECT_EQ(happened.back(), "routine");
}

} // namespace
} // namespace zelto
