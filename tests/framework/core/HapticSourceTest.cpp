/*
 * Plays a haptic source with the user's switch off and then on, and counts the pulses that reach
 * the platform's event.
 */
#include "engine/core/time/Calendar.h"
#include "framework/core/feedback/HapticSource.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/Harness.h"

namespace zelto {
namespace {

TEST(Haptics, ASourcePulsesOnceAnIntervalAndOnlyWhileHapticsAreOn) {
    platform::DataFolder::Use(TestFolder());
    Calendar::SetUtcNow(DateTime(2026, 1, 1));
    int pulses = 0;
    platform::Haptics::onPulse.Add(App, [&] { ++pulses; });
    const Ref<HapticSource> source = Node::Create("Piece")->Add<HapticSource>();

    UserData::SetHapticOn(false);
    source->Play();
    EXPECT_EQ(pulses, 0);

    UserData::SetHapticOn(true);
    source->Play();
    RunSeconds(0.9f);
    source->Play();
    EXPECT_EQ(pulses, 1);

    // 0.9 s and 0.2 s put this play 1.1 s after the counted pulse. The play refused at 0.9 s
    // didn't start the interval afresh, or this one would be refused too.
    RunSeconds(0.2f);
    source->Play();
    EXPECT_EQ(pulses, 2);
}

} // namespace
} // namespace zelto
