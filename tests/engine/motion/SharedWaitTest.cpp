/*
 * Lets two routines await one SharedWait object, each twice and at overlapping times, and checks
 * by frame numbers that every await lasts its full time.
 */
#include "engine/core/time/Time.h"
#include "engine/motion/Routine.h"
#include "engine/motion/SharedWait.h"
#include "tests/support/Harness.h"

namespace {

struct Sleeper : Component {
    // The wait is held by reference and the list by pointer, so both must outlive the routine;
    // here they are locals of the test.
    Routine Twice(const SharedWait& wait, std::vector<int>* ends) {
        co_await wait;
        ends->push_back(Time::FrameCount());
        co_await wait;
        ends->push_back(Time::FrameCount());
    }
};

TEST(SharedWaits, StartTheirClockAtEachAwaitNotWhenMade) {
    const SharedWait half(0.5f);
    RunFrames(60); // made long before it is used: an early clock would end the first wait at once
    Ref<Sleeper> early = Node::Create("Early")->Add<Sleeper>();
    Ref<Sleeper> late = Node::Create("Late")->Add<Sleeper>();
    std::vector<int> earlyEnds, lateEnds;
    const int start = Time::FrameCount();
    StartRoutine(early.Get(), early->Twice(half, &earlyEnds));
    // The offset of 15 frames starts the second routine in the middle of the first one's wait,
    // where a clock shared between them would cut it short.
    RunFrames(15);
    StartRoutine(late.Get(), late->Twice(half, &lateEnds));
    RunFrames(120);

    ASSERT_EQ(earlyEnds.size(), 2u);
    ASSERT_EQ(lateEnds.size(), 2u);
    // Half a second is about 30 frames, with one either way for rounding. The other waits must
    // then match this count exactly.
    const int frames = earlyEnds[0] - start;
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 31);
    EXPECT_EQ(earlyEnds[1] - earlyEnds[0], frames);
    EXPECT_EQ(lateEnds[0] - earlyEnds[0], 15);
    EXPECT_EQ(lateEnds[1] - lateEnds[0], frames);
}

} // namespace
