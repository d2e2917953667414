// Turns the mode's haptic news into pulses: "DoVibrate" for a popped piece or a piece added to a chain, and
// "UIVibrate" for the broker's news and every button click but the back button's. The pulse is the HapticSource's on
// the same node, which keeps to the player's haptics switch and its own interval.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"

namespace zelto {
class HapticSource;
} // namespace zelto

namespace ZMR {

enum class VibrateKey { UIVibrate = 0, DoVibrate = 1 };

class VibrateController : public Component {
public:
    void Describe(Fields& f) override;

    VibrateKey listenKey = VibrateKey::DoVibrate;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Pulse();

    Ref<zelto::HapticSource> hapticSource;
};

} // namespace ZMR
