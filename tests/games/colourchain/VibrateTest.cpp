/*
 * Counts haptic pulses through one handler while game events, button clicks, the haptics setting
 * and a controller's active state vary in turn. The count is never reset, so the order of the
 * steps matters.
 */
#include "framework/core/playerdata/profile/UserData.h"
#include "games/colourchain/screens/GameBroker.h"
#include "games/colourchain/sound/VibrateController.h"
#include "platform/device/Haptics.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

TEST(Vibrate, PlayNewsAndButtonClicksPulseWhileHapticsAreOn) {
    int pulses = 0;
    platform::Haptics::onPulse.Add(App, [&](platform::HapticType) { ++pulses; });
    const Ref<Node> play =
        Build("{zelto.HapticSource: {type: LightImpact, interval: 0}, ZMR.VibrateController: {listenKey: DoVibrate}}");
    const Ref<Node> ui =
        Build("{zelto.HapticSource: {type: Selection, interval: 0}, ZMR.VibrateController: {listenKey: UIVibrate}}");
    const Ref<Node> buttons =
        Build("{children: [{name: Back, HitArea: {}, Button: {}}, {name: Play, HitArea: {}, Button: {}}]}");
    RunFrames(1);
    EXPECT_EQ(pulses, 0) << "no level in play when they start";

    GameBroker::NotifyHaptic("Tolm - ball pop");
    EXPECT_EQ(pulses, 1) << "a pop reaches the play pulse only";
    buttons->FindChild("Back")->Get<Button>()->Click();
    EXPECT_EQ(pulses, 1) << "the back button makes no pulse";
    // The count goes from 1 to 2, so just one of the two live controllers answers the click.
    buttons->FindChild("Play")->Get<Button>()->Click();
    EXPECT_EQ(pulses, 2);

    zelto::UserData::SetHapticOn(false);
    GameBroker::NotifyHaptic("Tolm - chain extended");
    buttons->FindChild("Play")->Get<Button>()->Click();
    EXPECT_EQ(pulses, 2) << "haptics switched off";

    zelto::UserData::SetHapticOn(true);
    // Haptics are on again by now, so an unchanged count comes from the inactive node and not from
    // the setting.
    play->SetActive(false);
    GameBroker::NotifyHaptic("Tolm - ball pop");
    EXPECT_EQ(pulses, 2) << "a disabled controller hears nothing";
    // The handler refers to the local count, so it has to go before the test returns.
    platform::Haptics::onPulse.Remove(App);
}

} // namespace
} // namespace ZMR
