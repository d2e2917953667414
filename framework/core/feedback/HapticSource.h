// Plays one kind of haptic pulse, at most once in `interval` seconds, unless the player has switched haptics off.
#pragma once

#include "engine/core/time/DateTime.h"
#include "engine/scene/Component.h"
#include "platform/device/Haptics.h"

namespace zelto {

class HapticSource : public Component {
public:
    void Play();

    void Describe(Fields& f) override;

    platform::HapticType type = platform::HapticType::Selection;
    float interval = 1;

private:
    DateTime lastTime;
};

} // namespace zelto
