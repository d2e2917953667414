/*
 * Starts coroutines on components with StartRoutine and checks when they advance, what ends them
 * and where their exceptions go. A routine runs at once up to its first wait and is then resumed
 * by the frame loop or by what it awaits. Its life is tied to the active state of the component's
 * node, not to whether the component is enabled. The routines leave their traces in counters and
 * strings that the tests compare.
 */
#include "engine/motion/Routine.h"
#include "tests/support/Harness.h"

namespace {

struct Actor : Component {
    // Takes one step at the start and one in each later frame. The callback runs between the first
    // wait and the second step, so a test can end the routine from within itself.
    Routine Count(std::function<void()> afterFirst = [] {}) {
        ++*steps;
        co_await NextFrame();
        afterFirst();
        for (;;) {
            ++*steps;
            co_await NextFrame();
        }
    }

    Routine Inner() {
        history += "inner ";
        co_await Seconds(1);
        throw std::runtime_error("from inside");
    }

    // Awaits the same failing routine twice, first inside a try and then bare, so the second
    // exception leaves this routine uncaught.
    Routine Outer(Task<int> input) {
        try {
            co_await Inner();
        } catch (const std::runtime_error&) {
            history += "caught ";
        }
        history += std::to_string(co_await input);
        co_await Inner();
    }

    std::shared_ptr<int> steps = std::make_shared<int>();
    std::string history;
};

struct Routines : testing::Test {
    Ref<Actor> actor = Node::Create("Stage")->Add<Actor>();
    // A share of the actor's counter, so it can still be read after a test has destroyed the
    // actor.
    std::shared_ptr<int> steps = actor->steps;
};

TEST_F(Routines, EndWhenTheNodeIsDeactivatedButNotWhenTheComponentIsDisabled) {
    const RoutineHandle counting = StartRoutine(actor.Get(), actor->Count());
    // The first step is taken inside StartRoutine, before any frame.
    EXPECT_EQ(*steps, 1);
    actor->SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(*steps, 3);

    actor->SetActive(false);
    // On an inactive node the routine doesn't take even its first step. Reactivating the node
    // revives neither this one nor the earlier one, so the count stays at 3.
    EXPECT_FALSE(StartRoutine(actor.Get(), actor->Count()).IsRunning());
    actor->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(*steps, 3);
    EXPECT_FALSE(counting.IsRunning());
}

TEST_F(Routines, EndedFromInsideRunOnToTheirNextWait) {
    // Destroying the node has to come last, because the other passes still need the actor.
    const std::function<void()> endings[] = {
        [&] { StopRoutines(actor.Get()); },
        [&] { actor->SetActive(false); },
        [&] { actor->GetNode().Destroy(); },
    };
    for (const auto& ending : endings) {
        *steps = 0;
        actor->SetActive(true);
        StartRoutine(actor.Get(), actor->Count(ending));
        RunFrames(5);
        // One step comes before the first wait. The callback then ends the routine, but its body
        // still runs on to the next co_await, which makes the second step; no third follows.
        EXPECT_EQ(*steps, 2);
    }
}

TEST_F(Routines, AwaitOtherRoutinesAndTasksAndLogWhatTheyDontCatch) {
    const LogCapture log;
    const CompletionSource<int> input;
    const RoutineHandle outer = StartRoutine(actor.Get(), actor->Outer(input.GetTask()));
    RunSeconds(1);
    EXPECT_EQ(actor->history, "inner caught ");
    // Completing the input resumes the routine inside this call: the history has grown with no
    // frame run in between.
    input.Complete(7);
    EXPECT_EQ(actor->history, "inner caught 7inner ");

    RunSeconds(1);
    EXPECT_FALSE(outer.IsRunning());
    EXPECT_EQ(log.Count("from inside (in Actor on Stage)"), 1);
}

// Writes down when each step of the frame reaches it.
struct Steps : Component {
    void OnUpdate() override { order += "update "; }
    void OnLateUpdate() override { order += "late "; }

    // Takes a function rather than a finished wait, so that every pass of the loop awaits a new
    // one.
    Routine Wait(const char* name, engine::Wait (*wait)()) {
        for (int i = 0; i < 2; ++i) {
            co_await wait();
            order += std::string(name) + " ";
        }
    }

    std::string order;
};

TEST(RoutineWaits, ResumeAfterTheUpdatesAfterTheLateUpdatesOrAfterTheDrawing) {
    const Ref<Steps> steps = Node::Create("Stage")->Add<Steps>();
    RunFrames();
    // Started in the reverse of the order in which they should resume, so the result can't come
    // from the starting order.
    for (const auto& [name, wait] : std::initializer_list<std::pair<const char*, engine::Wait (*)()>>{
             {"end", &EndOfFrame}, {"after-late", &LateUpdate}, {"next", &NextFrame}}) {
        StartRoutine(steps.Get(), steps->Wait(name, wait));
    }
    steps->order.clear();
    RunFrames(2);
    EXPECT_EQ(steps->order, "update next late after-late end update next late after-late end ");
}

} // namespace
