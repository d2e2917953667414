/*
 * Plays made-up screens to a DeadEndWatch and checks the second at which it throws Failure, if it
 * does. Each case is a function from the second of play to what the screen offers then, and the
 * loop derives that second from a frame number, so no scene or real clock is involved.
 */
#include <optional>
#include <string>

#include "tests/support/Harness.h"
#include "tools/drive/DeadEndWatch.h"
#include "tools/drive/ScriptLine.h"

namespace {

// What the screen offers at a second of play.
struct Offer {
    // The defaults describe a stuck screen, so a case gives only what differs from one.
    bool isNothingTappable = true;
    bool isLevelInPlay = false;
    std::string look = "scene Empty, showing nothing";
};

struct Case {
    const char* what;
    Offer (*at)(int second);
    // The second at which the watch calls it a dead end, if it ever does within ten minutes.
    std::optional<int> failsAt;
};

// The button shows at seconds 0, 25, 50 and so on, so the watch never sees 30 s without one. In
// the last case the count has to start anew when the level ends at 100, giving 130, although the
// look stays the same.
const Case Cases[] = {
    {"a still screen with nothing to tap", [](int) { return Offer{}; }, 30},
    {"a level's board that takes taps where nothing shows", [](int) { return Offer{true, true, "scene Screws"}; }, 180},
    {"a loading bar whose figure moves every 20 s",
     [](int second) { return Offer{true, false, "Loading " + std::to_string(second / 20 * 10) + "%"}; },
     {}},
    {"a still screen with a button every 25 s", [](int second) { return Offer{second % 25 != 0}; }, {}},
    {"a level that ends at 100 s on a still screen",
     [](int second) { return second < 100 ? Offer{true, true, "scene Screws"} : Offer{true, false, "scene Screws"}; },
     130},
};

TEST(DeadEndWatch, AScreenWithNoWayOnFailsInHalfAMinuteAndALevelsBoardOrAWaitThatMovesDoesNot) {
    constexpr int FramesPerSecond = DeadEndWatch::FramesPerSecond;
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        DeadEndWatch watch;
        std::optional<int> failedAt;
        // Looked at twice a second, as the monkey's moves come.
        for (int frame = 0; frame <= 600 * FramesPerSecond && !failedAt; frame += FramesPerSecond / 2) {
            const Offer offer = c.at(frame / FramesPerSecond);
            try {
                watch.See(frame, offer.isNothingTappable, offer.isLevelInPlay, [&] { return offer.look; });
            } catch (const Failure& failure) {
                failedAt = frame / FramesPerSecond;
                EXPECT_THAT(failure.what(), testing::HasSubstr(offer.look));
            }
        }
        EXPECT_EQ(failedAt, c.failsAt);
    }
}

TEST(DeadEndWatch, ARestartForgetsTheScreenSeenBefore) {
    DeadEndWatch watch;
    const auto empty = [] { return std::string("scene Empty, showing nothing"); };
    watch.See(0, true, false, empty);
    watch.Restart();
    EXPECT_NO_THROW(watch.See(29 * DeadEndWatch::FramesPerSecond, true, false, empty));
    EXPECT_NO_THROW(watch.See(40 * DeadEndWatch::FramesPerSecond, true, false, empty));
    // The count runs from the first look after Restart, at 29 s: 40 is 11 s in and passes, 60 is
    // 31 s in and fails. Counted from frame 0, the look at 40 would have failed already.
    EXPECT_THROW(watch.See(60 * DeadEndWatch::FramesPerSecond, true, false, empty), Failure);
}

} // namespace
