/*
 * Checks how coroutine tasks finish, fail and get dropped, and how other threads hand work to the
 * main one. A CompletionSource stands for work whose end the test decides, and Doubled adds a
 * waiter that passes on a result or a failure. RunFrames gives the frame loop its turn, which
 * logging and posted calls need.
 */
#include <thread>

#include "engine/core/async/MainThread.h"
#include "engine/core/async/Task.h"
#include "engine/core/time/Time.h"
#include "tests/support/Harness.h"

namespace {

Task<int> Doubled(Task<int> input) {
    co_return 2 * co_await input;
}

struct Worker : Object {
    // Being a member coroutine of an Object ties the task to this Worker, so destroying the Worker
    // drops it before `result` is written.
    Task<> Store(Task<int> input, int* result) { *result = co_await input; }
};

TEST(Task, GoesStraightOnWhenItsInputIsDoneAndElseWhenItCompletes) {
    EXPECT_EQ(Doubled(CompletedTask(4)).Result(), 8);

    const CompletionSource<int> source;
    const Task<int> result = Doubled(Doubled(source.GetTask()));
    EXPECT_FALSE(result.IsDone());
    EXPECT_TRUE(source.Complete(1));
    // The first completion wins: the result is 2 * 2 * 1 = 4, not 8.
    EXPECT_FALSE(source.Complete(2));
    EXPECT_EQ(result.Result(), 4);
}

TEST(Task, AFailureReachesTheWaiterAndIsLoggedOnceIfNobodyLooks) {
    const LogCapture log;
    {
        const CompletionSource<int> source;
        const Task<int> watched = Doubled(source.GetTask());
        // Nobody keeps this task, so its failure is the one that gets logged. The watched one is
        // not, because its Result was asked for.
        Doubled(source.GetTask());
        source.Fail("no answer");
        EXPECT_THROW(watched.Result(), std::runtime_error);
    }
    RunFrames();
    EXPECT_EQ(log.Count("no answer"), 1);
}

TEST(Task, IsDroppedWithItsOwnerWithoutCancellingWhatItAwaits) {
    const CompletionSource<int> source;
    const Task<int> input = Doubled(source.GetTask());
    int stored = 0;
    auto worker = std::make_unique<Worker>();
    const Task<> storing = worker->Store(input, &stored);

    worker.reset();
    RunFrames();
    source.Complete(3);
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(input.Result(), 6);
    EXPECT_THROW(storing.Result(), Cancelled);
}

TEST(Task, FirstOfTellsATimeOutFromAnAnswerEvenWhileTimeIsFrozen) {
    Time::SetScale(0);
    const CompletionSource<> never;
    const Task<> scaled = AsTask(Seconds(0.5f));
    // The answer never comes, so the result is 1, the index of the time-out. It takes 60 frames
    // for one unscaled second, while the scaled half second does not move at all.
    EXPECT_EQ(Finish(FirstOf(never.GetTask(), AsTask(UnscaledSeconds(1)))), 1);
    EXPECT_EQ(Time::FrameCount(), 60);
    EXPECT_FALSE(scaled.IsDone());
}

TEST(MainThread, RunsWhatAnotherThreadPostsWithTheNextFrame) {
    bool ranOnMain = false;
    // Joining first proves that the call was already posted when it is found not to have run yet.
    std::thread([&] { MainThread::Post({App, [&] { ranOnMain = MainThread::IsCurrent(); }}); }).join();
    EXPECT_FALSE(ranOnMain);
    RunFrames();
    EXPECT_TRUE(ranOnMain);
}

} // namespace
